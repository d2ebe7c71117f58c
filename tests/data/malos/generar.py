#!/usr/bin/env python3
"""Writes the bad-file corpus from the bundled examples and a values
template of the example project (given as the first argument, as
`zenta export-csv examples/proyecto-edificio.txt -o plantilla.csv --decimal ,`
writes it). Run it again only to rebuild the corpus; the expected outcomes
live in esperado.tsv."""
import random
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent
EJEMPLOS = AQUI.parent.parent.parent / "examples"
FRASE = b"lasnubesdeplomanocubrenelfarodelpuertoviejojamasxy"

modelo = (EJEMPLOS / "edificio.txt").read_bytes()
(AQUI / "proyecto-abierto.txt").write_bytes((EJEMPLOS / "proyecto-edificio.txt").read_bytes())
proyecto = (EJEMPLOS / "proyecto-edificio.txt").read_bytes()
plantilla = Path(sys.argv[1]).read_bytes()
azar = random.Random(20240611)


def cifrar_linea(linea: bytes) -> bytes:
    salida = bytearray()
    for i, x in enumerate(linea):
        s = x + FRASE[i % len(FRASE)]
        salida.append((s & 0xFF) + (1 if s > 255 else 0))
    return bytes(salida)


def cifrar(plano: bytes) -> bytes:
    return b"".join(cifrar_linea(l) + b"\r\n\r\n" for l in plano.split(b"\r\n") if l)


def cambiar(texto: bytes, clave: bytes, valor: bytes) -> bytes:
    lineas = texto.split(b"\r\n")
    for i, l in enumerate(lineas):
        if l.startswith(clave + b" ="):
            lineas[i] = clave + b" = " + valor
            return b"\r\n".join(lineas)
    raise KeyError(clave)


def quitar(texto: bytes, clave: bytes) -> bytes:
    return b"\r\n".join(l for l in texto.split(b"\r\n") if not l.startswith(clave + b" ="))


def duplicar(texto: bytes, clave: bytes, valor: bytes) -> bytes:
    lineas = texto.split(b"\r\n")
    i = next(i for i, l in enumerate(lineas) if l.startswith(clave + b" ="))
    return b"\r\n".join(lineas[: i + 1] + [clave + b" = " + valor] + lineas[i + 1 :])


def hasta(texto: bytes, marca: bytes, mas: int = 0) -> bytes:
    return texto[: texto.index(marca) + len(marca) + mas]


def basura(n: int) -> bytes:
    return bytes(azar.randrange(256) for _ in range(n))


def linea_csv(texto: bytes, n: int, nueva: bytes) -> bytes:
    lineas = texto.split(b"\r\n")
    lineas[n] = nueva
    return b"\r\n".join(lineas)


def modelo_hermanos(requerimientos: int) -> bytes:
    """The example's header and a count of requirements backed by as many
    short lines: every requirement's comparison row is as long as the count."""
    lineas = [modelo[: modelo.index(b"*****REQUERIMIENTOS*****")].rstrip(b"\r\n"),
              b"*****REQUERIMIENTOS*****", b"REQ_NUMR = %d" % requerimientos]
    lineas += [b"x = 0"] * requerimientos
    lineas += [b"*****COMPONENTES*****", b"CMP_NUM = 0", b"*****ETAPAS*****", b"ETA_NUM = 0"]
    return b"\r\n".join(lineas) + b"\r\n"


def proyecto_productos(n: int) -> bytes:
    """A small project whose one indicator has n options over n components
    and n stages: every alternative holds (n + 1) x (n + 1) x n value cells."""
    lineas = [b"*****PROYECTO*****", b"PRO_APL = ", b"PRO_NOM = Productos", b"PRO_IND = 1",
              b"PRO_CMP = %d" % (n + 1), b"PRO_ETA = %d" % (n + 1), b"PRO_ALT = 1",
              b"*****MODELO*****", b"MOD_NOM = Productos", b"*****REQUERIMIENTOS*****", b"REQ_NUMR = 1",
              b"REQ_R1_NUMC = 1", b"REQ_C1R1_NUMI = 1", b"*****FUNCION VALOR I1C1R1*****",
              b"FUN_I1C1R1_TIP = fOptativos", b"FUN_I1C1R1_OPT_NUM = %d" % n, b"FUN_I1C1R1_OPT_SEL = 1",
              b"*****COMPONENTES*****", b"CMP_NUM = %d" % n]
    lineas += [b"CMP_C%d_NUM = 0" % c for c in range(1, n + 1)]
    lineas += [b"*****ETAPAS*****", b"ETA_NUM = %d" % n]
    lineas += [b"ETA_NOM%d = e" % e for e in range(1, n + 1)]
    lineas += [b"*****ALTERNATIVAS*****", b"ALT_NUM = 1", b"ALT_A1_NOM = A", b"ALT_A1I1C1R1_NUM = %d" % n]
    return b"\r\n".join(lineas) + b"\r\n"


archivos = {
    # Models
    "modelo-vacio.zep": b"",
    "modelo-corte-cabecera.zep": hasta(modelo, b"MOD_NOM = Sosten"),
    "modelo-corte-requerimientos.zep": hasta(modelo, b"*****REQUERIMIENTOS*****\r\n"),
    "modelo-corte-funcion.zep": hasta(modelo, b"*****FUNCION VALOR I2C1R1*****\r\n", 40),
    "modelo-corte-componentes.zep": hasta(modelo, b"*****COMPONENTES*****\r\n", 12),
    "modelo-corte-etapas.zep": hasta(modelo, b"*****ETAPAS*****\r\n"),
    "modelo-requerimientos-de-mas.zep": cambiar(modelo, b"REQ_NUMR", b"999"),
    "modelo-requerimientos-negativos.zep": cambiar(modelo, b"REQ_NUMR", b"-5"),
    "modelo-requerimientos-enormes.zep": cambiar(modelo, b"REQ_NUMR", b"4000000000"),
    "modelo-requerimientos-no-numero.zep": cambiar(modelo, b"REQ_NUMR", b"tres"),
    "modelo-criterios-de-mas.zep": cambiar(modelo, b"REQ_R1_NUMC", b"32767"),
    "modelo-escalones-de-mas.zep": cambiar(modelo, b"FUN_I2C1R1_ESC_NUM", b"30000"),
    "modelo-optativos-negativos.zep": cambiar(modelo, b"FUN_I1C2R3_OPT_NUM", b"-3"),
    "modelo-puntuacion-no-numero.zep": cambiar(modelo, b"FUN_I1C3R2_PTN_NUM", b"1e400"),
    "modelo-componentes-de-mas.zep": cambiar(modelo, b"CMP_NUM", b"32000"),
    "modelo-etapas-de-mas.zep": cambiar(modelo, b"ETA_NUM", b"32767"),
    "modelo-peso-no-numero.zep": cambiar(modelo, b"REQ_R1_PSO", b"mucho"),
    "modelo-sin-cuenta-de-criterios.zep": quitar(modelo, b"REQ_R1_NUMC"),
    "modelo-clave-repetida.zep": duplicar(modelo, b"REQ_NUMR", b"7"),
    "modelo-basura.zep": basura(4096),
    "modelo-primera-linea-rota.zep": b"****MODELO*****" + modelo[len(b"*****MODELO*****") :],
    "modelo-utf16.zep": b"\xff\xfe" + modelo.decode("cp1252").encode("utf-16-le"),
    "modelo-linea-enorme.zep": cambiar(modelo, b"MOD_DSC", b"x" * 1_000_000),
    "modelo-calculado-grande.zep": cambiar(modelo, b"REQ_R1_CAL", b"40000"),
    # Projects
    "proyecto-vacio.zet": b"",
    "proyecto-corte-cabecera.zet": hasta(proyecto, b"PRO_NOM = Nueva"),
    "proyecto-corte-modelo.zet": hasta(proyecto, b"*****MODELO*****\r\n", 30),
    "proyecto-corte-requerimientos.zet": hasta(proyecto, b"*****REQUERIMIENTOS*****\r\n", 200),
    "proyecto-corte-etapas.zet": hasta(proyecto, b"*****ETAPAS*****\r\n"),
    "proyecto-corte-alternativas.zet": hasta(proyecto, b"ALT_A2_NOM = "),
    "proyecto-alternativas-de-mas.zet": cambiar(proyecto, b"ALT_NUM", b"32767"),
    "proyecto-alternativas-negativas.zet": cambiar(proyecto, b"ALT_NUM", b"-1"),
    "proyecto-ranuras-enormes.zet": cambiar(cambiar(proyecto, b"PRO_CMP", b"32767"), b"PRO_ETA", b"32767"),
    "proyecto-valores-de-mas.zet": cambiar(proyecto, b"ALT_A1I1C1R1_NUM", b"32767"),
    "proyecto-valor-no-numero.zet": cambiar(proyecto, b"ALT_A1I1C1R1CC1EE1VV1_VAL", b"doce"),
    "proyecto-sin-nombre-de-alternativa.zet": quitar(proyecto, b"ALT_A2_NOM"),
    "proyecto-clave-repetida.zet": duplicar(proyecto, b"ALT_NUM", b"2"),
    "proyecto-basura.zet": basura(8192),
    "proyecto-primera-linea-rota.zet": b"*****PROYECTO****" + proyecto[len(b"*****PROYECTO*****") :],
    "proyecto-cifrado.zet": cifrar(proyecto),
    "proyecto-cifrado-cortado.zet": cifrar(proyecto)[:30001],
    "proyecto-cifrado-byte-cambiado.zet": (lambda c: c[:5000] + bytes([c[5000] ^ 0x55]) + c[5001:])(cifrar(proyecto)),
    "proyecto-cifrado-basura.zet": cifrar(proyecto)[:200] + basura(4000),
    "proyecto-utf8.zet": proyecto.decode("cp1252").encode("utf-8"),
    "proyecto-linea-enorme.zet": cambiar(proyecto, b"PRO_NOM", b"y" * 1_000_000),
    "proyecto-lineas-sin-igual.zet": proyecto.replace(b" = ", b"   "),
    "proyecto-valor-diminuto.zet": cambiar(proyecto, b"ALT_A1I1C1R1CC1EE1VV1_VAL", b"1e-400"),
    "proyecto-valor-enorme.zet": cambiar(proyecto, b"ALT_A1I1C1R1CC1EE1VV1_VAL", b"1e400"),
    # Counts that the file does not back, products of counts, slots that disagree with the model
    "modelo-hermanos-enormes.zep": modelo_hermanos(4000),
    "proyecto-productos-enormes.zet": proyecto_productos(300),
    "proyecto-sin-cuenta-de-alternativas.zet": quitar(proyecto, b"ALT_NUM"),
    "proyecto-cuenta-de-alternativas-vacia.zet": cambiar(proyecto, b"ALT_NUM", b""),
    "proyecto-alternativas-sin-contar.zet": cambiar(proyecto, b"ALT_NUM", b"2"),
    "proyecto-cuenta-de-valores-vacia.zet": cambiar(proyecto, b"ALT_A2I1C1R1_NUM", b""),
    "proyecto-optativos-de-mas.zet": cambiar(proyecto, b"ALT_A1I1C2R3_NUM", b"4"),
    # Values files
    "valores-vacio.csv": b"",
    "valores-solo-aviso.csv": b"\r\n".join(plantilla.split(b"\r\n")[:3]) + b"\r\n",
    "valores-alternativas-repetidas.csv": linea_csv(
        plantilla, 3, plantilla.split(b"\r\n")[3].rsplit(b";", 1)[0] + b";" + plantilla.split(b"\r\n")[3].split(b";")[5]),
    "valores-fila-corta.csv": linea_csv(plantilla, 6, b"a;b;c"),
    "valores-cortado.csv": plantilla[: len(plantilla) // 2],
    "valores-cabecera-cuatro-columnas.csv": linea_csv(plantilla, 3, b"Requerimientos;Criterios;Indicadores;unidades;A"),
    "valores-basura.csv": basura(4096),
    "valores-utf16.csv": b"\xff\xfe" + plantilla.decode("cp1252").encode("utf-16-le"),
    "valores-muchas-alternativas.csv": linea_csv(plantilla, 3, plantilla.split(b"\r\n")[3] + b"".join(
        b";x%d" % n for n in range(40000))),
    "valores-comillas-sin-cerrar.csv": plantilla.replace(b"\r\n", b"\"\r\n"),
    "valores-linea-enorme.csv": linea_csv(plantilla, 5, b";" * 1_000_000),
    "valores-nulos.csv": plantilla.replace(b";", b";\x00"),
    "valores-cabecera-enorme.csv": linea_csv(plantilla, 3, plantilla.split(b"\r\n")[3] + b"".join(
        b";y%d" % n for n in range(30000))),
    "valores-numero-enorme.csv": linea_csv(plantilla, 4, plantilla.split(b"\r\n")[4].replace(b";4100;", b";1e400;")),
    "valores-utf8-sin-marca.csv": plantilla.decode("cp1252").encode("utf-8"),
}

for nombre, bytes_ in archivos.items():
    (AQUI / nombre).write_bytes(bytes_)
print(len(archivos), "files")
