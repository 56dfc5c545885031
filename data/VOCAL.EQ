; Voice presence
; One bank of a first-family chip. Biquad lines: subaddress, then
; b0 b1 b2 a1 a2 as signed 4.20 values of three bytes each (48 kHz).
; Lines starting with a character that is not a code are ignored.
0A  0F F2 DA  E0 5A B9  0F B3 1E  E0 5A B9  0F A5 F8
0B  0F F2 64  E0 B1 D2  0F 61 F9  E0 B1 D2  0F 54 5D
0C  10 31 08  E1 BD 91  0E 54 40  E1 BD 91  0E 85 47
0D  10 C8 35  E4 3B 02  0C 8B 34  E4 3B 02  0D 53 69
0E  10 F6 07  EB 2F 4F  09 46 A4  EB 2F 4F  0A 3C AB
0F  10 00 00  F4 D5 B0  06 54 A1  F4 D5 B0  06 54 A1
10  0E 90 69  04 AB 17  03 79 0E  04 AB 17  02 09 77
13  0F F2 DA  E0 5A B9  0F B3 1E  E0 5A B9  0F A5 F8
14  0F F2 64  E0 B1 D2  0F 61 F9  E0 B1 D2  0F 54 5D
15  10 31 08  E1 BD 91  0E 54 40  E1 BD 91  0E 85 47
16  10 C8 35  E4 3B 02  0C 8B 34  E4 3B 02  0D 53 69
17  10 F6 07  EB 2F 4F  09 46 A4  EB 2F 4F  0A 3C AB
18  10 00 00  F4 D5 B0  06 54 A1  F4 D5 B0  06 54 A1
19  0E 90 69  04 AB 17  03 79 0E  04 AB 17  02 09 77
4 -12.0
5 1.5
6 -2.0
; model-1 mixer: channel 1 and channel 2
7 -6.0
8	-6.0
; model-2 and model-4 mixers (SDIN 1, SDIN 2, ADC; left 7x, right 8x)
71 -6.0
72 -70
73 -70
81 -6.0
82 -70
83 -70
; loudness (models 2 and 4)
23 -12.0
24 -12.0
; bass and treble filter blocks are set from the tone window
21 00
22 00
