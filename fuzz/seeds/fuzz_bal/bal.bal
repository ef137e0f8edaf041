/c/Durand
FRAIS de Durand
 1 
Frais£ 1
 10
 2 
Frais£ 2
 20
 3 
Frais£ 3
 30
 4 
Frais£ 4
 40
 5 
Frais£ 5
 50
 6 
Frais£ 6
 60
 7 
Frais£ 7
 70
 8 
Frais£ 8
 80
 9 
Frais£ 9
 90
 10 
Frais£ 10
 100
 11 
Frais£ 11
 110
 12 
Frais£ 12
 120
 13 
Frais£ 13
 130
 14 
Frais£ 14
 140
 15 
Frais£ 15
 150
 16 
Frais£ 16
 160
 17 
Frais£ 17
 170
 18 
Frais£ 18
 180
 19 
Frais£ 19
 190
 20 
Frais£ 20
 200
 21 
Frais£ 21
 210
 22 
Frais£ 22
 220
 23 
Frais£ 23
 230
 24 
Frais£ 24
 240
 25 
Frais£ 25
 250
 26 
Frais£ 26
 260
 27 
Frais£ 27
 270
 28 
Frais£ 28
 280
 29 
Frais£ 29
 290
 30 
Frais£ 30
 300
 31 
Frais£ 31
 310
 32 
Frais£ 32
 320
 33 
Frais£ 33
 330
 34 
Frais£ 34
 340
 35 
Frais£ 35
 350
 36 
Frais£ 36
 360
 37 
Frais£ 37
 370
 38 
Frais£ 38
 380
 39 
Frais£ 39
 390
 40 
Frais£ 40
 400
 41 
Frais£ 41
 410
 42 
Frais£ 42
 420
 43 
Frais£ 43
 430
 44 
Frais£ 44
 440
 45 
Frais£ 45
 450
 46 
Frais£ 46
 460
 47 
Frais£ 47
 470
 48 
Frais£ 48
 480
 49 
Frais£ 49
 490
