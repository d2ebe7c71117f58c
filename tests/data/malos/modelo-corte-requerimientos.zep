*****MODELO*****
MOD_APL = ZENTA Programador
MOD_NOM = Sostenibilidad de edificios de oficinas
MOD_DAT = 14/03/2025
MOD_POR = Grupo de Ingeniería de la Construcción Sostenible
MOD_VER = 1.2
MOD_LOC = Bilbao (España)
MOD_REF = ZEN-EDI-2025/01
MOD_DSC = Evaluación de la sostenibilidad de edificios de oficinas de nueva construcción a lo largo de su ciclo de vida, según requerimientos económicos, medioambientales y sociales.
MOD_FCP = 
MOD_EJX = Económico
MOD_EJY = Medioambiental
MOD_EJZ = Social
MOD_PERM_USU_VER = Verdadero
*****REQUERIMIENTOS*****
