# EMPTY.COM: a program that does nothing but end, the cost of a run by EXEC alone, which
# bench/dos.sh takes off every other run's time.
        .code16
        .arch i8086
        .include "services.inc"

        .section .text.entry, "ax"
        .globl  start
start:
        mov     $dosExit << 8, %ax
        int     $dosCall
