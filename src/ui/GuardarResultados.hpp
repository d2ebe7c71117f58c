#pragma once
// Saving what a results or analysis window shows, through the program's
// file dialogs: a chart as a PNG picture, a table as the CSV bytes the
// analysis library writes. Both use the one saving mechanism, so a failed save leaves an
// existing file as it was, and report the failure in a message.
#include "core/Mensajes.hpp"

#include <QImage>

#include <string>

namespace zenta {

// Where the dialogs start and what they propose; the name is cleaned of the
// characters a file name cannot hold.
struct PropuestaArchivo {
    std::string carpeta;
    std::string nombre; // without extension; empty: none proposed
};

bool GuardarImagenPng(Interlocutor& interlocutor, const QImage& imagen, const PropuestaArchivo& propuesta);
bool GuardarTablaCsv(Interlocutor& interlocutor, const std::string& bytes, const PropuestaArchivo& propuesta);

} // namespace zenta
