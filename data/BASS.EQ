; Bass lift
; One bank of a first-family chip. Biquad lines: subaddress, then
; b0 b1 b2 a1 a2 as signed 4.20 values of three bytes each (48 kHz).
; Lines starting with a character that is not a code are ignored.
0A  10 0D 73  E0 1B 33  0F D7 88  E0 1B 33  0F E4 FA
0B  10 0F 85  E0 2E 6B  0F C2 C3  E0 2E 6B  0F D2 47
0C  10 0C 3B  E0 61 3C  0F 95 50  E0 61 3C  0F A1 8B
0D  10 00 00  E1 14 64  0E FC 98  E1 14 64  0E FC 98
0E  10 00 00  E2 37 AC  0E 0A 1E  E2 37 AC  0E 0A 1E
0F  0F A2 BD  EA 16 E3  09 AA 1B  EA 16 E3  09 4C D8
10  0E A4 C0  00 00 00  04 2A 80  00 00 00  02 CF 40
13  10 0D 73  E0 1B 33  0F D7 88  E0 1B 33  0F E4 FA
14  10 0F 85  E0 2E 6B  0F C2 C3  E0 2E 6B  0F D2 47
15  10 0C 3B  E0 61 3C  0F 95 50  E0 61 3C  0F A1 8B
16  10 00 00  E1 14 64  0E FC 98  E1 14 64  0E FC 98
17  10 00 00  E2 37 AC  0E 0A 1E  E2 37 AC  0E 0A 1E
18  0F A2 BD  EA 16 E3  09 AA 1B  EA 16 E3  09 4C D8
19  0E A4 C0  00 00 00  04 2A 80  00 00 00  02 CF 40
; volume, treble, bass (dB)
4 -10.0
5 0.0
6 3.0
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
