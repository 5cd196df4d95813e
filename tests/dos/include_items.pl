#!/usr/bin/perl
# include_items.pl INCLUDE: the items of an include file in the order inlconv writes them, a
# line each: the position of the step that writes it, the input byte it belongs to (from 1)
# and the file's length once it is written. A test finds there what an include file cut at a
# failing write holds, and the position at which a write stops the run.
use strict;
use warnings;

open my $file, '<:raw', $ARGV[0] or die "include_items.pl: $ARGV[0]: $!\n";
my $text = do { local $/; <$file> };
my @items = $text =~ /(\r\n|\$INLINE |&H|,|[0-9A-F]{1,2})/g;
join('', @items) eq $text or die "include_items.pl: $ARGV[0] is no include file\n";
my ($last) = grep { $items[$_] eq '&H' } reverse 0 .. $#items;   # the last byte's "&H"
my ($byte, $end) = (0, 0);
for my $i (0 .. $#items) {
  my $item = $items[$i];
  my $final = $i >= $last - 2 && ($i >= $last || $items[$last - 1] eq '$INLINE ');
  $byte++ if $item eq '&H';
  my $owner = $item eq '&H' || $i > 0 && $items[$i - 1] eq '&H' || $item eq ',' ? $byte
    : $i == $#items ? $byte : $byte + 1;
  my $position =
      $item eq "\r\n" ? ($i == $#items ? 370 : $final ? 320 : 250)
    : $item eq '$INLINE ' ? ($final ? 330 : 260)
    : $item eq '&H' ? ($final ? 340 : 270)
    : $item eq ',' ? 300
    : ($final ? 360 : 290);
  $end += length $item;
  print "$position $owner $end\n";
}
