# EMPTY.COM: a program that does nothing but end, the cost of a run by EXEC alone, which
# bench/dos.sh takes off every other run's time.
        .code16
        .arch i8086

        .section .text.entry, "ax"
        .globl  start
start:
        mov     $0x4C00, %ax
        int     $0x21
