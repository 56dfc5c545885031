; Treble lift, six bands
; One bank of a first-family chip. Biquad lines: subaddress, then
; b0 b1 b2 a1 a2 as signed 4.20 values of three bytes each (48 kHz).
; Lines starting with a character that is not a code are ignored.
0A  10 00 00  E0 2D F4  0F D2 4D  E0 2D F4  0F D2 4D
0B  10 00 00  E0 88 2D  0F 7C 24  E0 88 2D  0F 7C 24
0C  10 00 00  E2 37 AC  0E 0A 1E  E2 37 AC  0E 0A 1E
0D  10 73 48  E6 D9 9A  0A C5 97  E6 D9 9A  0B 38 DF
0E  12 96 6B  F4 6C 8C  04 90 7D  F4 6C 8C  07 26 E8
0F  15 39 C4  05 90 78  00 45 F7  05 90 78  05 7F BB
13  10 00 00  E0 2D F4  0F D2 4D  E0 2D F4  0F D2 4D
14  10 00 00  E0 88 2D  0F 7C 24  E0 88 2D  0F 7C 24
15  10 00 00  E2 37 AC  0E 0A 1E  E2 37 AC  0E 0A 1E
16  10 73 48  E6 D9 9A  0A C5 97  E6 D9 9A  0B 38 DF
17  12 96 6B  F4 6C 8C  04 90 7D  F4 6C 8C  07 26 E8
18  15 39 C4  05 90 78  00 45 F7  05 90 78  05 7F BB
4 -10.0
5 3.0
6 0.0
7 -6.0
8 -6.0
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
