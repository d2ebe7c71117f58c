#!/usr/bin/env python3
"""Writes the bundled example models and project as plain keyed text.

Run by hand after changing the examples (the build only scrambles the
output):  python3 examples/generar_ejemplos.py

edificio.txt           sustainability of an office building: three
                       requirements, every kind of value function,
                       components with and without subcomponents, four
                       life-cycle stages.
oficina.txt            a small model for office furniture, without
                       components or stages.
proyecto-edificio.txt  a project on the building model with three
                       alternatives and every value entered.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the examples folder clean

from ejemplos_texto import (Elemento, Escritor, Funcion, Modelo, Nodo, comprobar, comprobar_pesos, escribir_modelo,
                            escribir_proyecto)

CARPETA = os.path.dirname(os.path.abspath(__file__))


def continua(unidad, rmn, rmx, c, k, p, minimo=("<", 0), maximo=None):
    return Funcion("fContinua", unidad, minimo, maximo, rmn, rmx, c, k, p)


def escalones(unidad, lista, minimo, maximo):
    return Funcion("fEscalon", unidad, minimo, maximo, escalones=lista)


def puntuacion(rmn, rmx, c, k, p, elementos):
    return Funcion("fPuntuacion", "puntos", ("<", 0), None, rmn, rmx, c, k, p, elementos=elementos)


def indicador(nombre, peso, funcion, valores=(), componentes=(), etapas=(), descripcion=""):
    return Nodo(nombre, peso, descripcion, funcion=funcion, valores=valores, reparto_componentes=componentes,
                reparto_etapas=etapas)


# Component shares over Cimentación, Estructura portante, Fachadas, Cubierta,
# Instalaciones; stage shares over the four stages.
OBRA = (0.15, 0.35, 0.25, 0.10, 0.15)
SOLO_CONSTRUCCION = (0, 1, 0, 0)

MODELO_EDIFICIO = Modelo(
    cabecera={
        "MOD_APL": "ZENTA Programador",
        "MOD_NOM": "Sostenibilidad de edificios de oficinas",
        "MOD_DAT": "14/03/2025",
        "MOD_POR": "Grupo de Ingeniería de la Construcción Sostenible",
        "MOD_VER": "1.2",
        "MOD_LOC": "Bilbao (España)",
        "MOD_REF": "ZEN-EDI-2025/01",
        "MOD_DSC": "Evaluación de la sostenibilidad de edificios de oficinas de nueva construcción a lo largo "
                   "de su ciclo de vida, según requerimientos económicos, medioambientales y sociales.",
        "MOD_EJX": "Económico",
        "MOD_EJY": "Medioambiental",
        "MOD_EJZ": "Social",
    },
    requerimientos=[
        Nodo("Económico", "40", "Costes y plazos de la inversión y de la explotación del edificio.", comparado=True,
             hijos=[
                 Nodo("Inversión", "55", "Coste y plazo de la construcción.", comparado=True, hijos=[
                     indicador("Coste de construcción", "70",
                               continua("k€", "6500", "3500", "1500", "1.2", "1.5"),
                               [4100, 4500, 4800], (0.12, 0.30, 0.25, 0.10, 0.23), (0.55, 0.45, 0, 0),
                               "Presupuesto de ejecución material, materiales y mano de obra."),
                     indicador("Plazo de ejecución", "30",
                               escalones("semanas", [(("=", 0), ("<", 40), "1"), (("=", 40), ("<", 60), "0.7"),
                                                     (("=", 60), ("=", 80), "0.4")], ("<", 0), (">", 80)),
                               [62, 48, 36], OBRA, SOLO_CONSTRUCCION,
                               "Semanas de obra de cada componente, ejecutados uno tras otro."),
                 ]),
                 Nodo("Explotación", "45", "Costes de uso del edificio durante cincuenta años.", comparado=True,
                      subcriterios=[
                          Nodo("Mantenimiento", "40", hijos=[
                              indicador("Coste de mantenimiento y reposición", "100",
                                        continua("k€", "3000", "800", "1000", "1", "1"),
                                        [1400, 1750, 1600], (0.02, 0.05, 0.28, 0.20, 0.45), (0, 0, 0.9, 0.1)),
                          ]),
                          Nodo("Energía", "60", hijos=[
                              indicador("Consumo de energía primaria no renovable", "65",
                                        continua("MWh", "9000", "3000", "3000", "1", "1.2"),
                                        [5200, 5600, 4300], (0.05, 0.10, 0.30, 0.15, 0.40),
                                        (0.12, 0.03, 0.83, 0.02)),
                              indicador("Energía renovable generada in situ", "35",
                                        continua("MWh", "0", "2500", "1000", "0.8", "1"),
                                        [900, 1100, 1500], (0, 0, 0.1, 0.7, 0.2), (0, 0, 1, 0),
                                        "Producción fotovoltaica y geotérmica durante la vida útil."),
                          ]),
                      ]),
             ]),
        Nodo("Medioambiental", "35", "Impactos sobre el clima, los recursos y el entorno.", comparado=True, hijos=[
            Nodo("Cambio climático", "40", comparado=True, hijos=[
                indicador("Emisiones de CO2 equivalente", "100",
                          continua("t CO2 eq", "4500", "1000", "1500", "1", "1.5"),
                          [2900, 3100, 1700], (0.15, 0.30, 0.20, 0.10, 0.25), (0.45, 0.08, 0.40, 0.07),
                          "Potencial de calentamiento global del ciclo de vida completo."),
            ]),
            Nodo("Consumo de recursos", "35", comparado=True, subcriterios=[
                Nodo("Agua", "40", hijos=[
                    indicador("Consumo de agua potable", "100",
                              continua("m³", "40000", "10000", "12000", "1", "1"),
                              [21000, 19500, 18000], (0.10, 0.15, 0.05, 0.05, 0.65), (0.10, 0.15, 0.73, 0.02)),
                ]),
                Nodo("Materiales y residuos", "60", hijos=[
                    indicador("Contenido de material reciclado", "50",
                              continua("t", "0", "2500", "1200", "1", "1"),
                              [850, 1900, 600], (0.20, 0.45, 0.20, 0.10, 0.05), (1, 0, 0, 0)),
                    indicador("Residuos enviados a vertedero", "50",
                              escalones("t", [(("=", 0), ("<", 50), "1"), (("=", 50), ("<", 150), "0.75"),
                                              (("=", 150), ("<", 300), "0.4"), (("=", 300), ("=", 600), "0.1")],
                                        ("<", 0), (">", 600)),
                              [240, 130, 45], (0.15, 0.25, 0.25, 0.15, 0.20), (0, 0.35, 0.15, 0.5)),
                ]),
            ]),
            Nodo("Entorno y biodiversidad", "25", comparado=True, hijos=[
                indicador("Medidas de protección del entorno", "100",
                          puntuacion("0", "8", "4", "1", "1", [
                              Elemento("Plan de gestión ambiental de la obra", True, "0", "2"),
                              Elemento("Protección de la vegetación existente", True, "0", "1.5"),
                              Elemento("Control de ruido y polvo en la obra", True, "0", "1"),
                              Elemento("Superficie ajardinada sobre la parcela (%)", False, "0", "4", "0", "100"),
                          ]),
                          [[True, False, True, 35], [True, True, False, 20], [True, True, True, 45]]),
            ]),
        ]),
        Nodo("Social", "25", "Seguridad, confort e integración en la comunidad.", comparado=True, hijos=[
            Nodo("Seguridad y salud laboral", "45", comparado=True, hijos=[
                indicador("Accidentes con baja", "60",
                          escalones("nº", [(("=", 0), ("=", 0), "1"), ((">", 0), ("<", 3), "0.6"),
                                           (("=", 3), ("=", 6), "0.3"), ((">", 6), (">", 1000), "0")],
                                    ("<", 0), None),
                          [5, 3, 1], OBRA, (0, 0.8, 0.2, 0)),
                indicador("Formación en prevención de riesgos", "40",
                          continua("horas", "0", "2500", "1000", "1", "1"),
                          [1200, 1500, 1800], (0.15, 0.30, 0.25, 0.10, 0.20), (0, 0.85, 0.15, 0)),
            ]),
            Nodo("Confort de los usuarios", "30", comparado=True, hijos=[
                indicador("Confort interior", "100",
                          Funcion("fOptativos", seleccion=2, optativos=[
                              ("Factor de luz diurna medio",
                               continua("%", "0.5", "5", "2", "1.5", "1", maximo=(">", 100))),
                              ("Aislamiento acústico a ruido aéreo",
                               escalones("dBA", [(("=", 30), ("<", 45), "0.3"), (("=", 45), ("<", 55), "0.7"),
                                                 (("=", 55), ("=", 70), "1")], ("<", 30), (">", 70))),
                              ("Concentración media de CO2 interior",
                               continua("ppm", "1500", "600", "500", "1", "2", minimo=("=", 0))),
                          ]),
                          [{1: 3.5, 3: 900}, {1: 2.8, 2: 52}, {2: 58, 3: 750}],
                          descripcion="Se valoran dos de los tres indicadores a elección del proyectista."),
            ]),
            Nodo("Integración social", "25", comparado=True, hijos=[
                indicador("Empleo local generado", "55",
                          continua("puestos-año", "0", "250", "100", "1", "1"),
                          [140, 110, 165], (0.15, 0.30, 0.25, 0.10, 0.20), (0.2, 0.6, 0.15, 0.05)),
                indicador("Accesibilidad universal", "45",
                          puntuacion("0", "10", "5", "1", "1", [
                              Elemento("Itinerario accesible desde la vía pública", True, "0", "3"),
                              Elemento("Aseos adaptados en todas las plantas", True, "0", "2"),
                              Elemento("Plazas de aparcamiento adaptadas", False, "0", "3", "0", "10"),
                              Elemento("Puertas de apertura automática (%)", False, "0", "2", "0", "100"),
                          ]),
                          [[True, True, 6, 50], [True, False, 4, 100], [True, True, 8, 75]]),
            ]),
        ]),
    ],
    componentes=[("Estructura", ["Cimentación", "Estructura portante"]), ("Envolvente", ["Fachadas", "Cubierta"]),
                 ("Instalaciones", [])],
    etapas=["Fabricación de materiales", "Construcción", "Uso y mantenimiento", "Fin de vida"],
)

PROYECTO_EDIFICIO = "Nueva sede administrativa en Vitoria-Gasteiz"
ALTERNATIVAS_EDIFICIO = ["Hormigón armado", "Estructura metálica", "Madera contralaminada (CLT)"]

MODELO_OFICINA = Modelo(
    cabecera={
        "MOD_APL": "ZENTA Programador",
        "MOD_NOM": "Mobiliario de oficina",
        "MOD_DAT": "02/06/2025",
        "MOD_POR": "Oficina técnica de compras",
        "MOD_VER": "1.0",
        "MOD_LOC": "Pamplona",
        "MOD_REF": "ZEN-MOB-2025/03",
        "MOD_DSC": "Comparación de ofertas de sillas de trabajo para la renovación de puestos de oficina.",
    },
    requerimientos=[
        Nodo("Económico", "45", hijos=[
            Nodo("Coste", "100", hijos=[
                indicador("Precio por puesto de trabajo", "100", continua("€", "900", "300", "250", "1", "1")),
            ]),
        ]),
        Nodo("Medioambiental", "30", hijos=[
            Nodo("Materiales y transporte", "100", hijos=[
                indicador("Contenido de material reciclado", "60",
                          continua("%", "0", "80", "40", "1", "1", maximo=(">", 100))),
                indicador("Distancia de transporte", "40",
                          escalones("km", [(("=", 0), ("<", 100), "1"), (("=", 100), ("<", 500), "0.6"),
                                           (("=", 500), ("=", 2000), "0.2")], ("<", 0), (">", 2000))),
            ]),
        ]),
        Nodo("Social", "25", hijos=[
            Nodo("Ergonomía", "100", hijos=[
                indicador("Regulaciones ergonómicas de la silla", "100",
                          puntuacion("0", "4", "2", "1", "1", [
                              Elemento("Altura del asiento regulable", True, "0", "1"),
                              Elemento("Respaldo reclinable con bloqueo", True, "0", "1"),
                              Elemento("Reposabrazos regulables", True, "0", "1"),
                              Elemento("Soporte lumbar regulable", True, "0", "1"),
                          ])),
            ]),
        ]),
    ],
    componentes=[],
    etapas=[],
)


def guardar(nombre, w: Escritor):
    with open(os.path.join(CARPETA, nombre), "wb") as f:
        f.write(w.bytes())


def main():
    comprobar(MODELO_EDIFICIO, ALTERNATIVAS_EDIFICIO)
    comprobar_pesos(MODELO_OFICINA)
    for nombre, modelo in (("edificio.txt", MODELO_EDIFICIO), ("oficina.txt", MODELO_OFICINA)):
        w = Escritor()
        escribir_modelo(w, modelo)
        guardar(nombre, w)
    w = Escritor()
    escribir_proyecto(w, PROYECTO_EDIFICIO, MODELO_EDIFICIO, ALTERNATIVAS_EDIFICIO)
    guardar("proyecto-edificio.txt", w)


if __name__ == "__main__":
    main()
