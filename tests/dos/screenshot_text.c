// screenshot_text: the text of a PC text screen of 80 columns and 25 lines, read from a
// screenshot of the emulator's window by matching every cell against the pictures of the 256
// characters of the display's own font, taken from a screenshot of CHARSET.COM's screen
// (tests/dos/charset.S).
//
//   screenshot_text font FONT < SHOT   writes FONT; exit code 1 when SHOT is not (yet)
//                                      CHARSET.COM's screen
//   screenshot_text read FONT < SHOT   the 25 lines of the screen, each without its trailing
//                                      blanks, then "cursor LINE COLUMN" (from 1) where a
//                                      cursor shows, else "cursor -"
//
// SHOT is a binary PPM (P6) of 8 or 16 bits a sample, as "import -window ID ppm:-" writes
// it. A pixel is lit when it is brighter than a dark grey, as the screens are light grey on
// black. A cell that no character matches as it is, but one does once the rows lit from edge
// to edge are left out, holds the cursor; a cell that matches nothing reads as "?".
// Characters outside 32 to 126 read as ".", but those that look like a blank (0 and 255) read
// as blanks.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
  kColumns = 80,
  kLines = 25,
  kCharacters = 256,
  kMaxCellWidth = 16,
  kMaxCellHeight = 32,
  kLitLevel = 3 * 0x40,  // the sum of red, green and blue above which a pixel is lit
  kFullBlock = 0xDB,     // CHARSET.COM's mark on line 25
};

// A screenshot: its size in pixels and, per pixel, whether it is lit.
typedef struct {
  int width;
  int height;
  unsigned char* lit;
} Shot;

// The pictures of the characters: per character and row, bit i set for a lit pixel i from
// the left.
typedef struct {
  int cellWidth;
  int cellHeight;
  uint16_t rows[kCharacters][kMaxCellHeight];
} Font;

// The next number of a PPM header, past blanks and comments.
static int readHeaderNumber(FILE* in, int* number) {
  int c = fgetc(in);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '#') {
    if (c == '#') {
      while (c != '\n' && c != EOF) c = fgetc(in);
    }
    c = fgetc(in);
  }
  if (c < '0' || c > '9') return 0;
  *number = 0;
  while (c >= '0' && c <= '9') {
    *number = *number * 10 + (c - '0');
    if (*number > 100000) return 0;
    c = fgetc(in);
  }
  return 1;  // the one blank after the number is read with it
}

static int readShot(FILE* in, Shot* shot) {
  int maximum = 0;
  if (fgetc(in) != 'P' || fgetc(in) != '6' || !readHeaderNumber(in, &shot->width) ||
      !readHeaderNumber(in, &shot->height) || !readHeaderNumber(in, &maximum) ||
      (maximum != 255 && maximum != 65535) || shot->width == 0 || shot->height == 0) {
    return 0;
  }
  // A sample of one byte, or of two with the high byte first.
  size_t sampleBytes = maximum == 255 ? 1 : 2;
  size_t pixels = (size_t)shot->width * (size_t)shot->height;
  shot->lit = malloc(pixels);
  if (shot->lit == NULL) return 0;
  for (size_t i = 0; i < pixels; ++i) {
    unsigned char rgb[6];
    if (fread(rgb, sampleBytes, 3, in) != 3) return 0;
    int sum = 0;
    for (int sample = 0; sample < 3; ++sample) sum += rgb[sample * sampleBytes];
    shot->lit[i] = sum > kLitLevel;
  }
  return 1;
}

// The rows of the cell at LINE and COLUMN (from 0).
static void readCell(const Shot* shot, const Font* font, int line, int column, uint16_t* rows) {
  for (int y = 0; y < font->cellHeight; ++y) {
    const unsigned char* pixel = shot->lit +
                                 (size_t)(line * font->cellHeight + y) * (size_t)shot->width +
                                 (size_t)(column * font->cellWidth);
    rows[y] = 0;
    for (int x = 0; x < font->cellWidth; ++x) rows[y] |= (uint16_t)(pixel[x] << x);
  }
}

// Whether ROWS equal the character's picture, leaving out the rows in SKIPPED (bit y, row y).
static int matches(const Font* font, int character, const uint16_t* rows, uint32_t skipped) {
  for (int y = 0; y < font->cellHeight; ++y) {
    if (!(skipped >> y & 1) && rows[y] != font->rows[character][y]) return 0;
  }
  return 1;
}

// The character whose picture ROWS show, leaving out the rows in SKIPPED, or -1: of several
// that look the same, those of 32 to 126 first (so a blank reads as 32), then the rest.
static int characterOf(const Font* font, const uint16_t* rows, uint32_t skipped) {
  for (int character = 32; character <= 126; ++character) {
    if (matches(font, character, rows, skipped)) return character;
  }
  for (int character = 0; character < kCharacters; ++character) {
    if ((character < 32 || character > 126) && matches(font, character, rows, skipped)) {
      return character;
    }
  }
  return -1;
}

static uint16_t fullRow(const Font* font) { return (uint16_t)((1u << font->cellWidth) - 1); }

// Whether every row of the cell is ROW.
static int cellIs(const Shot* shot, const Font* font, int line, int column, uint16_t row) {
  uint16_t rows[kMaxCellHeight];
  readCell(shot, font, line, column, rows);
  for (int y = 0; y < font->cellHeight; ++y) {
    if (rows[y] != row) return 0;
  }
  return 1;
}

// CHARSET.COM's screen: the mark on line 25, nothing after the 256 characters above it.
static int isCharacterSetScreen(const Shot* shot, const Font* font) {
  for (int column = 0; column < kColumns; ++column) {
    if (!cellIs(shot, font, kLines - 1, column, fullRow(font))) return 0;
  }
  for (int cell = kCharacters; cell < (kLines - 1) * kColumns; ++cell) {
    if (!cellIs(shot, font, cell / kColumns, cell % kColumns, 0)) return 0;
  }
  return 1;
}

static int takeFont(const Shot* shot, Font* font, const char* path) {
  if (!isCharacterSetScreen(shot, font)) return 1;
  for (int character = 0; character < kCharacters; ++character) {
    readCell(shot, font, character / kColumns, character % kColumns, font->rows[character]);
  }
  FILE* out = fopen(path, "wb");
  if (out == NULL || fwrite(font, sizeof *font, 1, out) != 1 || fclose(out) != 0) {
    perror(path);
    return 2;
  }
  return 0;
}

static int readText(const Shot* shot, Font* font, const char* path) {
  FILE* in = fopen(path, "rb");
  Font taken;
  if (in == NULL || fread(&taken, sizeof taken, 1, in) != 1) {
    perror(path);
    return 2;
  }
  fclose(in);
  if (taken.cellWidth != font->cellWidth || taken.cellHeight != font->cellHeight) {
    fprintf(stderr, "the screenshot's cells are not the font's\n");
    return 2;
  }
  *font = taken;
  int cursorLine = -1;
  int cursorColumn = -1;
  for (int line = 0; line < kLines; ++line) {
    char text[kColumns + 1];
    int length = 0;
    for (int column = 0; column < kColumns; ++column) {
      uint16_t rows[kMaxCellHeight];
      readCell(shot, font, line, column, rows);
      int character = characterOf(font, rows, 0);
      if (character < 0) {
        uint32_t fullRows = 0;
        for (int y = 0; y < font->cellHeight; ++y) {
          if (rows[y] == fullRow(font)) fullRows |= 1u << y;
        }
        if (fullRows != 0) character = characterOf(font, rows, fullRows);
        if (character >= 0 && cursorLine < 0) {
          cursorLine = line;
          cursorColumn = column;
        }
      }
      if (character == 0 || character == 255) character = ' ';
      text[column] = character < 0                       ? '?'
                     : character < 32 || character > 126 ? '.'
                                                         : (char)character;
      if (text[column] != ' ') length = column + 1;
    }
    text[length] = 0;
    puts(text);
  }
  if (cursorLine < 0) {
    puts("cursor -");
  } else {
    printf("cursor %d %d\n", cursorLine + 1, cursorColumn + 1);
  }
  return 0;
}

int main(int argc, char** argv) {
  Shot shot;
  static Font font;
  if (argc != 3 || (strcmp(argv[1], "font") != 0 && strcmp(argv[1], "read") != 0)) {
    fprintf(stderr, "usage: screenshot_text font|read FONT < SHOT\n");
    return 2;
  }
  if (!readShot(stdin, &shot)) {
    fprintf(stderr, "the screenshot is no binary PPM\n");
    return 2;
  }
  font.cellWidth = shot.width / kColumns;
  font.cellHeight = shot.height / kLines;
  if (shot.width % kColumns != 0 || shot.height % kLines != 0 || font.cellWidth > kMaxCellWidth ||
      font.cellHeight > kMaxCellHeight) {
    fprintf(stderr, "a screenshot of %dx%d pixels has no cells of a text screen\n", shot.width,
            shot.height);
    return 2;
  }
  int status =
      argv[1][0] == 'f' ? takeFont(&shot, &font, argv[2]) : readText(&shot, &font, argv[2]);
  free(shot.lit);
  return status;
}
