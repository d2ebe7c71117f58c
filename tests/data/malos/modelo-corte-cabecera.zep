*****MODELO*****
MOD_APL = ZENTA Programador
MOD_NOM = Sosten