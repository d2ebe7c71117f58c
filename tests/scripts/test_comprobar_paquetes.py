#!/usr/bin/python3
"""scripts/comprobar-paquetes: which packages an install brings, on a small made-up database."""

import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

RUTA = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "comprobar-paquetes")
cargador = importlib.machinery.SourceFileLoader("comprobar_paquetes", RUTA)
comprobar = importlib.util.module_from_spec(importlib.util.spec_from_loader(cargador.name, cargador))
cargador.exec_module(comprobar)

# The same shape as `apt-cache depends --recurse --important` prints: "|" joins an entry to the
# next as alternatives; <name> is a virtual package, its providers indented below it.
BASE = """\
herramienta
  PreDepends: base-previa
  Depends: biblioteca:any
 |Depends: impresora-a
  Depends: impresora-b
  Recommends: extra
biblioteca
  Depends: <servidor-virtual>
    servidor-uno
    servidor-dos
base-previa
impresora-a
impresora-b
extra
servidor-uno
servidor-dos
otra
  Depends: impresora-b
  Depends: servidor-dos
sin-proveedor
 |Depends: <ausente>
  Depends: respaldo
respaldo
<servidor-virtual>
<ausente>
"""


class Cierre(unittest.TestCase):
    def test_what_each_install_brings(self):
        dependencias = comprobar.leer_dependencias(BASE)
        casos = [
            # Pre-Depends and Depends, recursively; the first alternative and the first provider
            # when nothing else brings one; never Recommends.
            (["herramienta"], {"herramienta", "base-previa", "biblioteca", "impresora-a", "servidor-uno"}),
            # An alternative or a provider another package brings already is enough.
            (["herramienta", "otra"],
             {"herramienta", "otra", "base-previa", "biblioteca", "impresora-b", "servidor-dos"}),
            # A virtual package nobody provides cannot be installed: the next alternative is.
            (["sin-proveedor"], {"sin-proveedor", "respaldo"}),
        ]
        for raices, esperado in casos:
            with self.subTest(raices=raices):
                self.assertEqual(comprobar.cierre(raices, dependencias), esperado)


class Duenos(unittest.TestCase):
    def test_dpkg_output_gives_every_owner_without_architecture(self):
        salida = ("diversion by dash from: /bin/sh\n"
                  "libc6:amd64, libc6-dev:amd64: /usr/include/x.h\n"
                  "php8.2-cli: /usr/bin/php8.2\n")
        self.assertEqual(comprobar.leer_duenos(salida),
                         {"/usr/include/x.h": ["libc6", "libc6-dev"], "/usr/bin/php8.2": ["php8.2-cli"]})

    def test_a_link_is_looked_up_by_its_target_first_then_by_each_link(self):
        with tempfile.TemporaryDirectory() as carpeta:
            real, alternativa, enlace = (os.path.join(carpeta, n) for n in ("php8.2", "alt", "php"))
            open(real, "w").close()
            os.symlink(real, alternativa)
            os.symlink("alt", enlace)
            nombres = comprobar.variantes(enlace)
            self.assertEqual(nombres[0], os.path.realpath(real))
            self.assertIn(alternativa, nombres)
            self.assertIn(enlace, nombres)


if __name__ == "__main__":
    unittest.main()
