#pragma once
// The document as a PDF: A4 pages, each section under its heading (on a new
// page when the one before has little room or another orientation), landscape where one of its tables is
// wider than a portrait page, tables breaking across pages with their heading rows repeated and split by
// columns, with the naming columns repeated, when wider than a landscape page; charts drawn as vectors; page
// numbers.
#include "informe/DocumentoInforme.hpp"

#include <functional>
#include <string>

namespace zenta {

// Called as the pages are painted: pages done, pages in all.
using ProgresoPaginas = std::function<void(int hechas, int total)>;

struct ResultadoPdf {
    std::string bytes;
    int paginas = 0;
};

// Needs a QGuiApplication (the offscreen platform will do).
ResultadoPdf EscribirPdf(const Documento& documento, const ProgresoPaginas& progreso = {});

} // namespace zenta
