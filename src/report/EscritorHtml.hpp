#pragma once
// The document as one self-contained web page: its charts embedded as PNG
// pictures drawn by the same code as the PDF's, wide tables scrolled
// sideways. Each number keeps its exact value in a data-valor attribute.
#include "informe/DocumentoInforme.hpp"

#include <functional>
#include <string>

namespace zenta {

// Called after each section: sections done, sections in all.
using ProgresoSecciones = std::function<void(int hechas, int total)>;

// UTF-8 bytes. Needs a QGuiApplication (the offscreen platform will do).
std::string EscribirHtml(const Documento& documento, const ProgresoSecciones& progreso = {});

} // namespace zenta
