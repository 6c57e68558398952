(DEFUN TAK (X Y Z) (IF (< Y X) (TAK (TAK (- X 1) Y Z) (TAK (- Y 1) Z X) (TAK (- Z 1) X Y)) Z))
(DOTIMES (K 249) (TAK 18 12 6))
(TAK 18 12 6)
