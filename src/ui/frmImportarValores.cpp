/*
 * Offers two actions, importing indicator values from a CSV file or exporting the CSV template of
 * the requirement tree, and runs the chosen one when the user accepts. An import reads a copy of
 * the values, shows the reading messages, merges the copy into the project (keeping or overwriting
 * existing values) and then tells the session either that alternatives changed or that only values
 * changed. The dialog closes only when the action completed; a cancelled file dialog, a failed
 * reading, a refused import or a failed export leave it open.
 */
#include "ui/frmImportarValores.hpp"

#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "core/Rutas.hpp"
#include "exchange/ExportarPlantillaCSV.hpp"
#include "exchange/ImportarValoresCSV.hpp"
#include "exchange/LeerValoresCSV.hpp"
#include "ui/Estilo.hpp"
#include "ui/Sesion.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zenta {
namespace {

// Settings shared by both file dialogs: the CSV filter and the session's temporary CSV folder. The
// caller sets the type, the title and any proposed name.
DialogoArchivo DialogoCsv(const Sesion& sesion) {
    DialogoArchivo dialogo;
    dialogo.filtro = "CSV (delimitado por comas)(*.csv)|*.csv";
    dialogo.carpetaInicial = sesion.carpetas().temporalCsv;
    dialogo.confirmarSobrescribir = true;
    return dialogo;
}

} // namespace

frmImportarValores::frmImportarValores(Sesion& sesion, QWidget* padre)
    : QDialog(padre), sesion_(sesion),
      optImportar_(BotonOpcion(QStringLiteral("Importar valores"), "optImportar", this)),
      optCrearFichero_(BotonOpcion(QStringLiteral("Crear fichero CSV con árbol de requerimientos"),
                                   "optCrearFichero", this)),
      fmeOpcionesImportar_(new QGroupBox(this)),
      optmantener_(
          BotonOpcion(QStringLiteral("Mantener valores existentes"), "optmantener", fmeOpcionesImportar_)),
      optSobreescribir_(BotonOpcion(QStringLiteral("Sobreescribir valores existentes"), "optSobreescribir",
                                    fmeOpcionesImportar_)) {
    setObjectName(QStringLiteral("frmImportarValores"));
    setWindowTitle(QStringLiteral("Importación de valores"));
    AplicarFuente(this);
    fmeOpcionesImportar_->setObjectName(QStringLiteral("fmeOpcionesImportar"));

    // Two separate groups, so the action choice and the keep/overwrite choice are exclusive only
    // within themselves.
    auto* accion = new QButtonGroup(this);
    accion->addButton(optImportar_);
    accion->addButton(optCrearFichero_);
    auto* modo = new QButtonGroup(this);
    modo->addButton(optmantener_);
    modo->addButton(optSobreescribir_);
    // Keeping what was typed is the safer default.
    optImportar_->setChecked(true);
    optmantener_->setChecked(true);

    auto* explicacion =
        new QLabel(QStringLiteral("La importación de valores se realiza a partir de un fichero en "
                                  "formato CSV. Indique que desea:"),
                   this);
    explicacion->setWordWrap(true);
    auto* importante = new QLabel(QStringLiteral("<b>IMPORTANTE:</b>"), fmeOpcionesImportar_);
    auto* aviso =
        new QLabel(QStringLiteral("En el caso en que algunos de los valores ya contengan datos, indique "
                                  "que desea:"),
                   fmeOpcionesImportar_);
    aviso->setWordWrap(true);
    auto* marco = new QVBoxLayout(fmeOpcionesImportar_);
    marco->addWidget(importante);
    marco->addWidget(aviso);
    marco->addWidget(optmantener_);
    marco->addWidget(optSobreescribir_);

    BotonesDialogo botones = CrearAceptarCancelar(this);
    botones.aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    botones.cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(explicacion);
    capa->addWidget(optImportar_);
    capa->addWidget(optCrearFichero_);
    capa->addWidget(fmeOpcionesImportar_);
    capa->addStretch(1);
    capa->addLayout(botones.fila);
    setMinimumWidth(460);

    // The keep/overwrite box is visible only while importing is chosen.
    connect(optImportar_, &QRadioButton::toggled, fmeOpcionesImportar_, &QWidget::setVisible);
    connect(botones.aceptar, &QPushButton::clicked, this, &frmImportarValores::Aceptar);
}

void frmImportarValores::Aceptar() {
    if (optImportar_->isChecked() ? Importar() : Exportar())
        accept();
}

bool frmImportarValores::Importar() {
    DialogoArchivo dialogo = DialogoCsv(sesion_);
    dialogo.tipo = DialogoArchivo::Tipo::Abrir;
    dialogo.titulo = "Importar valores";
    auto ruta = sesion_.interlocutor().ElegirArchivo(dialogo);
    if (!ruta)
        return false;
    CamposNoNumericos noNumericos;
    // The reader counts the fields that were not numbers into noNumericos, which is reported after
    // the import succeeds.
    const auto copia = LeerValoresCSV(*ruta, sesion_.proyecto(), sesion_.decimal(), &noNumericos);
    // Reading messages are shown before the failure check, so the user sees why a reading failed.
    MostrarIncidencias(copia.incidencias, sesion_.interlocutor());
    if (!copia)
        return false;
    const std::size_t antes = sesion_.proyecto().alternativas.size();
    {
        // The wait cursor lasts only for the merge and is restored when this scope ends, before
        // any message below.
        CursorEspera espera;
        // Refused (too many alternatives): nothing changed, the dialog stays.
        if (!ImportarValoresCSV(sesion_.proyecto(), *copia, optSobreescribir_->isChecked(),
                                sesion_.interlocutor()))
            return false;
    }
    if (noNumericos.total > 0)
        sesion_.interlocutor().Mostrar({"ZENTA: importación de valores", TextoCamposNoNumericos(noNumericos),
                                        Icono::Advertencia, Botones::Aceptar});
    sesion_.marcarCambios();
    // New alternatives need new tabs and columns in the value-entry window;
    // otherwise refreshing its values is enough.
    if (sesion_.proyecto().alternativas.size() != antes)
        emit sesion_.alternativasCambiadas();
    else
        emit sesion_.valoresCambiados();
    return true;
}

bool frmImportarValores::Exportar() {
    DialogoArchivo dialogo = DialogoCsv(sesion_);
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Exportar árbol de requerimientos";
    // Proposes the project's base name inside the temporary CSV folder; a project without a path
    // gives an empty name and no folder is joined.
    dialogo.nombreArchivo = NombreBase(sesion_.proyecto().ruta);
    if (!dialogo.nombreArchivo.empty())
        dialogo.nombreArchivo = Unir(dialogo.carpetaInicial, dialogo.nombreArchivo);
    auto ruta = sesion_.interlocutor().ElegirArchivo(dialogo);
    if (!ruta)
        return false;
    // Only a path with no extension gets ".csv": "plan" becomes "plan.csv", while "plan.txt" is
    // kept as typed.
    if (Extension(*ruta).empty())
        *ruta += ".csv";
    try {
        ExportarPlantillaCSV(sesion_.proyecto(), *ruta, sesion_.decimal());
        emit sesion_.aviso(QStringLiteral("Valores exportados a %1").arg(Qt8(*ruta)));
        return true;
    } catch (const ErrorZenta& e) {
        sesion_.interlocutor().Mostrar(
            {"ZENTA: Error ",
             "Error " + std::to_string(e.numero()) + " al crear el fichero CSV.\r\n" + e.descripcion(),
             Icono::Critico});
        return false;
    }
}

} // namespace zenta
