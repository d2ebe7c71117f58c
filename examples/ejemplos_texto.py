"""Records, keyed-text writer and evaluation check behind generar_ejemplos.py.

The files come out exactly as the program's own writers lay them out
(key order, scaled integers, "igual" for "=", Windows-1252, CR LF), so that
reading and writing an example gives back the same bytes. The project's
values are drawn from a total per alternative and indicator, spread over
components and stages in whole numbers, so every "TODO" and "TOTAL" cell is
the exact sum of the cells it stands for. The script also evaluates the
project as the program does and refuses to write examples whose values
would fall outside a function's range or outside 0..1.
"""
from __future__ import annotations

import math
from dataclasses import dataclass, field
from decimal import ROUND_FLOOR, ROUND_HALF_EVEN, Decimal

# ---------------------------------------------------------------- records


@dataclass
class Funcion:
    tipo: str  # ninguna, fContinua, fEscalon, fOptativos, fPuntuacion
    unidad: str = ""
    minimo: tuple | None = None  # (sign, number)
    maximo: tuple | None = None
    rmn: str | None = None
    rmx: str | None = None
    c: str | None = None
    k: str | None = None
    p: str | None = None
    escalones: list = field(default_factory=list)  # (start, end, value); start/end (sign, number) or None
    seleccion: int = 0
    optativos: list = field(default_factory=list)  # (name, Funcion)
    elementos: list = field(default_factory=list)  # Elemento


@dataclass
class Elemento:
    nombre: str
    booleano: bool
    vln: str
    vls: str
    minimo: str | None = None
    maximo: str | None = None


@dataclass
class Nodo:
    nombre: str
    peso: str | None
    descripcion: str = ""
    hijos: list = field(default_factory=list)  # criteria, or indicators
    subcriterios: list = field(default_factory=list)
    funcion: Funcion | None = None
    # Pairwise comparison row filled from the sibling weights (and the
    # weights flagged as calculated from it), as the authoring module does
    # for the upper levels of the tree.
    comparado: bool = False
    # Per alternative: total value (ordinary), {option: value} (optional) or
    # [element values] (scoring, True/False for yes/no elements).
    valores: list = field(default_factory=list)
    # Shares of the total over the leaf components and the stages.
    reparto_componentes: tuple = ()
    reparto_etapas: tuple = ()


@dataclass
class Modelo:
    cabecera: dict
    requerimientos: list
    componentes: list  # (name, [subcomponent names])
    etapas: list


# ---------------------------------------------------------------- numbers


def escalado(numero, redondeo=ROUND_FLOOR) -> str:
    """number x 1,000,000 as the writers store weights, bounds and parameters."""
    if numero is None:
        return ""
    return str(int((Decimal(str(numero)) * 1000000).to_integral_value(redondeo)))


def escalado_exacto(numero) -> str:
    """An entered value x 1,000,000; the examples only hold whole millionths."""
    v = Decimal(str(numero)) * 1000000
    assert v == v.to_integral_value(), numero
    return str(int(v))


# ---------------------------------------------------------------- keyed text


class Escritor:
    def __init__(self):
        self.lineas: list[str] = []

    def banner(self, titulo):
        self.lineas.append(f"*****{titulo}*****")

    def clave(self, clave, valor=""):
        assert "=" not in str(valor) and str(valor) == str(valor).strip(), (clave, valor)
        self.lineas.append(f"{clave} = {valor}")

    def bytes(self) -> bytes:
        return "".join(l + "\r\n" for l in self.lineas).encode("cp1252")


def escribir_modelo(w: Escritor, m: Modelo):
    w.banner("MODELO")
    for clave in ("MOD_APL", "MOD_NOM", "MOD_DAT", "MOD_POR", "MOD_VER", "MOD_LOC", "MOD_REF", "MOD_DSC",
                  "MOD_FCP", "MOD_EJX", "MOD_EJY", "MOD_EJZ"):
        w.clave(clave, m.cabecera.get(clave, ""))
    w.clave("MOD_PERM_USU_VER", "Verdadero" if m.cabecera.get("ver", True) else "Falso")

    w.banner("REQUERIMIENTOS")
    w.clave("REQ_NUMR", len(m.requerimientos))
    for r, req in enumerate(m.requerimientos, 1):
        escribir_nodo(w, f"REQ_R{r}", req, m.requerimientos)
        w.clave(f"REQ_R{r}_NUMC", len(req.hijos))
        for c, cri in enumerate(req.hijos, 1):
            escribir_nodo(w, f"REQ_C{c}R{r}", cri, req.hijos)
            w.clave(f"REQ_C{c}R{r}_NUMI", len(cri.hijos))
            for i, ind in enumerate(cri.hijos, 1):
                escribir_nodo(w, f"REQ_I{i}C{c}R{r}", ind, cri.hijos)
                escribir_funcion(w, f"I{i}C{c}R{r}", ind.funcion)
            w.clave(f"REQ_C{c}R{r}_NUMS", len(cri.subcriterios))
            for s, sub in enumerate(cri.subcriterios, 1):
                escribir_nodo(w, f"REQ_S{s}C{c}R{r}", sub, cri.subcriterios)
                w.clave(f"REQ_S{s}C{c}R{r}_NUMI", len(sub.hijos))
                for i, ind in enumerate(sub.hijos, 1):
                    escribir_nodo(w, f"REQ_I{i}S{s}C{c}R{r}", ind, sub.hijos)
                    escribir_funcion(w, f"I{i}S{s}C{c}R{r}", ind.funcion)

    w.banner("COMPONENTES")
    w.clave("CMP_NUM", len(m.componentes))
    for c, (nombre, subcomponentes) in enumerate(m.componentes, 1):
        w.clave(f"CMP_C{c}_NOM", nombre)
        w.clave(f"CMP_C{c}_NUM", len(subcomponentes))
        for s, sub in enumerate(subcomponentes, 1):
            w.clave(f"CMP_S{s}C{c}_NOM", sub)

    w.banner("ETAPAS")
    w.clave("ETA_NUM", len(m.etapas))
    for e, etapa in enumerate(m.etapas, 1):
        w.clave(f"ETA_NOM{e}", etapa)


def escribir_nodo(w: Escritor, prefijo, nodo: Nodo, hermanos):
    w.clave(prefijo + "_NOM", nodo.nombre)
    w.clave(prefijo + "_DSC", nodo.descripcion)
    w.clave(prefijo + "_PSO", escalado(nodo.peso))
    for n, otro in enumerate(hermanos, 1):
        fila = Decimal(nodo.peso) / Decimal(otro.peso) if nodo.comparado else None
        w.clave(f"{prefijo}_STY{n}", escalado(fila))
    w.clave(prefijo + "_DIR", "")
    w.clave(prefijo + "_CAL", 1 if nodo.comparado else 0)


def escribir_cota(w: Escritor, clave_numero, clave_signo, cota, signo_vacio=False):
    """A limit or step bound: number and sign. An empty limit has no sign line,
    an empty step bound an empty one."""
    if cota is None:
        w.clave(clave_numero)
        if signo_vacio:
            w.clave(clave_signo)
        return
    w.clave(clave_numero, escalado(cota[1]))
    w.clave(clave_signo, "igual" if cota[0] == "=" else cota[0])


def escribir_funcion(w: Escritor, ident, f: Funcion, banner=True):
    if banner:
        w.banner(f"FUNCION VALOR {ident}")
    p = "FUN_" + ident
    w.clave(p + "_IND", ident)
    w.clave(p + "_UNI", f.unidad)
    escribir_cota(w, p + "_XMN", p + "_XMNS", f.minimo)
    escribir_cota(w, p + "_XMX", p + "_XMXS", f.maximo)
    w.clave(p + "_RMN", escalado(f.rmn))
    w.clave(p + "_RMX", escalado(f.rmx))
    w.clave(p + "_TIP", f.tipo)
    if f.tipo in ("fContinua", "fPuntuacion"):
        w.clave(p + "_C", escalado(f.c))
        w.clave(p + "_K", escalado(f.k))
        w.clave(p + "_P", escalado(f.p))
    if f.tipo == "fEscalon":
        w.clave(p + "_ESC_NUM", len(f.escalones))
        for j, (inicio, fin, valor) in enumerate(f.escalones, 1):
            pe = f"{p}_ESC{j}"
            escribir_cota(w, pe + "_VINI", pe + "_SINI", inicio, signo_vacio=True)
            escribir_cota(w, pe + "_VFIN", pe + "_SFIN", fin, signo_vacio=True)
            w.clave(pe + "_VAL", escalado(valor))
    elif f.tipo == "fOptativos":
        w.clave(p + "_OPT_NUM", len(f.optativos))
        w.clave(p + "_OPT_SEL", f.seleccion)
        for j, (nombre, opcion) in enumerate(f.optativos, 1):
            w.clave(f"{p}_OPT{j}_NOM", nombre)
            escribir_funcion(w, f"O{j}{ident}", opcion, banner=False)
    elif f.tipo == "fPuntuacion":
        w.clave(p + "_PTN_NUM", len(f.elementos))
        for j, e in enumerate(f.elementos, 1):
            pe = f"{p}_PTN{j}"
            w.clave(pe + "_NOM", e.nombre)
            w.clave(pe + "_TIP", "pBooleana" if e.booleano else "pNumerica")
            if not e.booleano:
                w.clave(pe + "_MIN", escalado(e.minimo, ROUND_HALF_EVEN))
                w.clave(pe + "_MAX", escalado(e.maximo, ROUND_HALF_EVEN))
            w.clave(pe + "_VLN", escalado(e.vln, ROUND_HALF_EVEN))
            w.clave(pe + "_VLS", escalado(e.vls, ROUND_HALF_EVEN))


# ---------------------------------------------------------------- project


def indicadores(m: Modelo):
    """(prefix suffix, node) of the indicators that carry values, in tree order."""
    for r, req in enumerate(m.requerimientos, 1):
        for c, cri in enumerate(req.hijos, 1):
            if cri.subcriterios:
                for s, sub in enumerate(cri.subcriterios, 1):
                    for i, ind in enumerate(sub.hijos, 1):
                        yield f"I{i}S{s}C{c}R{r}", ind, (req, cri, sub)
            else:
                for i, ind in enumerate(cri.hijos, 1):
                    yield f"I{i}C{c}R{r}", ind, (req, cri)


def repartir(total: int, cuotas: list[float]) -> list[int]:
    """Whole numbers in proportion to the shares that add up to total exactly."""
    suma = sum(cuotas)
    exactos = [total * q / suma for q in cuotas]
    partes = [math.floor(x) for x in exactos]
    resto = total - sum(partes)
    orden = sorted(range(len(cuotas)), key=lambda k: (-(exactos[k] - partes[k]), k))
    for k in orden[:resto]:
        partes[k] += 1
    return partes


def matriz_valores(ind: Nodo, total: int, hojas: int, etapas: int):
    """Cells [component slot][stage slot], totals in the last row and column."""
    cuotas = [a * b for a in ind.reparto_componentes for b in ind.reparto_etapas]
    assert len(ind.reparto_componentes) == hojas and len(ind.reparto_etapas) == etapas, ind.nombre
    partes = repartir(total, cuotas)
    celdas = [[partes[c * etapas + e] for e in range(etapas)] for c in range(hojas)]
    for fila in celdas:
        fila.append(sum(fila))
    celdas.append([sum(celdas[c][e] for c in range(hojas)) for e in range(etapas + 1)])
    assert celdas[hojas][etapas] == total
    return celdas


def valor_entrada(v) -> str:
    if v is None:
        return ""
    if isinstance(v, bool):  # a yes answer is stored as minus one million
        return "-1000000" if v else "0"
    return escalado_exacto(v)


def escribir_proyecto(w: Escritor, nombre, m: Modelo, alternativas):
    hojas = sum(max(1, len(subs)) for _, subs in m.componentes)
    ranuras_c = hojas + 1 if hojas else 1
    ranuras_e = len(m.etapas) + 1 if m.etapas else 1
    lista = list(indicadores(m))
    w.banner("PROYECTO")
    w.clave("PRO_APL", "")
    w.clave("PRO_NOM", nombre)
    w.clave("PRO_IND", sum(1 for _ in todos_los_indicadores(m)))
    w.clave("PRO_CMP", ranuras_c)
    w.clave("PRO_ETA", ranuras_e)
    w.clave("PRO_ALT", len(alternativas))
    escribir_modelo(w, m)
    w.banner("ALTERNATIVAS")
    w.clave("ALT_NUM", len(alternativas))
    for a, alt in enumerate(alternativas, 1):
        w.clave(f"ALT_A{a}_NOM", alt)
        for sufijo, ind, _ in lista:
            p = f"ALT_A{a}{sufijo}"
            f = ind.funcion
            valor = ind.valores[a - 1]
            if f.tipo == "fOptativos":
                ranuras = [valor.get(j) for j in range(1, len(f.optativos) + 1)]
            elif f.tipo == "fPuntuacion":
                ranuras = list(valor)
            else:
                ranuras = None
            n = len(ranuras) if ranuras is not None else 1
            w.clave(p + "_NUM", n)
            if ranuras is None:
                celdas = matriz_valores(ind, valor, ranuras_c - 1, ranuras_e - 1)
            for cc in range(ranuras_c):
                for ee in range(ranuras_e):
                    for vv in range(n):
                        if ranuras is None:
                            v = celdas[cc][ee]
                        else:
                            # Options and scores are entered for the whole
                            # alternative and life cycle only.
                            total = cc == ranuras_c - 1 and ee == ranuras_e - 1
                            v = ranuras[vv] if total else None
                        w.clave(f"{p}CC{cc + 1}EE{ee + 1}VV{vv + 1}_VAL", valor_entrada(v))


def todos_los_indicadores(m: Modelo):
    for req in m.requerimientos:
        for cri in req.hijos:
            yield from cri.hijos
            for sub in cri.subcriterios:
                yield from sub.hijos


# ---------------------------------------------------------------- evaluation check


def fuera_de_rango(x, f: Funcion):
    if f.minimo is not None:
        s, L = f.minimo[0], float(f.minimo[1])
        if (s == "<" and x < L) or (s == "=" and x <= L):
            return True
    if f.maximo is not None:
        s, U = f.maximo[0], float(f.maximo[1])
        if (s == ">" and x > U) or (s == "=" and x >= U):
            return True
    return False


def continua(x, f: Funcion):
    if fuera_de_rango(x, f):
        raise ValueError(f"{x} fuera de rango")
    xmin, xmax = float(f.rmn), float(f.rmx)
    if xmax > xmin and x > xmax or xmax < xmin and x < xmax:
        return 1.0
    if xmax > xmin and x < xmin or xmax < xmin and x > xmin:
        return 0.0
    c, k, p = float(f.c), float(f.k), float(f.p)
    e = math.exp(-k * (abs(xmax - xmin) / c) ** p)
    assert abs(1 - e) > 1e-6, "1 - E casi nulo"
    return (1 - math.exp(-k * (abs(x - xmin) / c) ** p)) / (1 - e)


def escalon(x, f: Funcion):
    if fuera_de_rango(x, f):
        raise ValueError(f"{x} fuera de rango")
    for j, (inicio, fin, valor) in enumerate(f.escalones):
        a, b = math.floor(float(inicio[1])), math.floor(float(fin[1]))
        if inicio[0] == "=" and x == a:
            return float(valor)
        if x == b:
            if fin[0] == "<":
                return float(f.escalones[j + 1][2])
            if fin[0] == "=":
                return float(valor)
            continue
        if a < x < b:
            return float(valor)
    raise ValueError(f"{x}: ningún escalón")


def evaluar(f: Funcion, valor):
    if f.tipo == "fContinua":
        v = continua(valor, f)
    elif f.tipo == "fEscalon":
        v = escalon(valor, f)
    elif f.tipo == "fOptativos":
        assert len(valor) == f.seleccion
        v = sum(evaluar(f.optativos[j - 1][1], x) for j, x in valor.items()) / f.seleccion
    elif f.tipo == "fPuntuacion":
        puntos = 0.0
        for e, x in zip(f.elementos, valor):
            if e.booleano:
                puntos += float(e.vls if x else e.vln)
            else:
                puntos += x * (float(e.vls) - float(e.vln)) / (float(e.maximo) - float(e.minimo))
        v = continua(puntos, f)
    else:
        raise ValueError("sin función")
    assert 0.0 <= v <= 1.0, v
    return v


def comprobar_pesos(m: Modelo):
    """Weights add up to 100 among the siblings of every level."""
    def cien(nodos):
        assert sum(Decimal(n.peso) for n in nodos) == 100, [n.nombre for n in nodos]

    cien(m.requerimientos)
    for req in m.requerimientos:
        cien(req.hijos)
        for cri in req.hijos:
            if cri.hijos:
                cien(cri.hijos)
            if cri.subcriterios:
                cien(cri.subcriterios)
                for sub in cri.subcriterios:
                    cien(sub.hijos)


def comprobar(m: Modelo, alternativas):
    """Evaluates every alternative as the program does and prints its index."""
    comprobar_pesos(m)
    print(m.cabecera["MOD_NOM"])
    for a, alt in enumerate(alternativas):
        total = 0.0
        por_req = [0.0] * len(m.requerimientos)
        for _, ind, padres in indicadores(m):
            v = evaluar(ind.funcion, ind.valores[a])
            peso = float(ind.peso) / 100
            for padre in reversed(padres):
                peso *= float(padre.peso) / 100
            por_req[m.requerimientos.index(padres[0])] += v * peso
            total += v * peso
        print(f"  {alt}: {total:.4f}  ({', '.join(f'{x:.4f}' for x in por_req)})")
