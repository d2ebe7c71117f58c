/*
 * A group box that lets the user walk drives and directories and pick a model file. setDirectorio
 * is the one place the state changes: it canonicalises the path, makes it the process's current
 * directory, syncs the drive combo, rebuilds the directory tree and the file list, and then emits
 * directorioCambiado. Choosing a drive, activating a tree item and pressing Enter in the tree all
 * lead to it. A failed change puts the drive combo back on the drive of the current directory.
 * While the lists are rebuilt their signals are blocked, so only real selections reach
 * archivoElegido.
 */
#include "ui/ExploradorModelos.hpp"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zenta {
namespace {

// Data role that holds each tree item's absolute path, read back when the item is activated.
constexpr int kRolRuta = Qt::UserRole;

QString TextoUnidad(const QStorageInfo& volumen) {
    const QString raiz = QDir::toNativeSeparators(volumen.rootPath());
    const QString nombre = volumen.name();
    return nombre.isEmpty() || nombre == raiz ? raiz : QStringLiteral("%1 [%2]").arg(raiz, nombre);
}

} // namespace

ExploradorModelos::ExploradorModelos(QWidget* padre)
    : QGroupBox(QStringLiteral("Fichero del modelo"), padre), unidades_(new QComboBox(this)),
      directorios_(new QTreeWidget(this)), archivos_(new QListWidget(this)) {
    setObjectName(QStringLiteral("fmeFichero"));
    unidades_->setObjectName(QStringLiteral("Drive"));
    directorios_->setObjectName(QStringLiteral("Dir"));
    archivos_->setObjectName(QStringLiteral("File"));
    // With no header, no root decoration and a small indentation, the tree reads as an indented
    // path list rather than a collapsible tree.
    directorios_->setHeaderHidden(true);
    directorios_->setRootIsDecorated(false);
    directorios_->setIndentation(12);
    // Double click must not toggle expansion, because activation already rebuilds the whole list.
    directorios_->setExpandsOnDoubleClick(false);
    archivos_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* unidad = new QLabel(QStringLiteral("Unidad de disco:"), this);
    auto* directorio = new QLabel(QStringLiteral("Directorio:"), this);
    auto* fichero = new QLabel(QStringLiteral("Fichero:"), this);
    fichero->setObjectName(QStringLiteral("lblFichero"));
    unidad->setBuddy(unidades_);
    directorio->setBuddy(directorios_);
    fichero->setBuddy(archivos_);

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(unidad);
    capas->addWidget(unidades_);
    capas->addWidget(directorio);
    capas->addWidget(directorios_, 3);
    capas->addWidget(fichero);
    capas->addWidget(archivos_, 2);

    // The filter sees Enter before the tree and the dialog do; see eventFilter.
    directorios_->installEventFilter(this);
    // The constructor never calls setDirectorio: the tree and file list stay empty, and
    // directorio_ empty, until the caller sets a directory.
    LlenarUnidades();
    // activated fires only on a user choice, not on setCurrentIndex, so MarcarUnidad's own changes
    // never loop back here.
    connect(unidades_, &QComboBox::activated, this, &ExploradorModelos::ElegirUnidad);
    connect(directorios_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Queued: the list is rebuilt, which must not happen under the view's own click handling.
        const QString ruta = item->data(0, kRolRuta).toString();
        QMetaObject::invokeMethod(
            this, [this, ruta] { setDirectorio(ruta); }, Qt::QueuedConnection);
    });
    // Selection changes made by SeleccionarArchivo also fire this, so a selection by name is
    // reported like a click.
    connect(archivos_, &QListWidget::itemSelectionChanged, this, &ExploradorModelos::AlSeleccionarArchivo);
}

bool ExploradorModelos::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in the directory list opens the directory and goes no further:
    // it must not reach the dialog's default button.
    if (objeto == directorios_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (auto* item = directorios_->currentItem())
                setDirectorio(item->data(0, kRolRuta).toString());
            // The key is consumed even when no item is current, so Enter never reaches the default
            // button.
            return true;
        }
    }
    return QGroupBox::eventFilter(objeto, evento);
}

void ExploradorModelos::LlenarUnidades() {
    QList<QStorageInfo> volumenes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && QFileInfo(v.rootPath()).isDir()) // single files mounted over others are no drives
            volumenes << v;
    // Sorting by root path gives a stable order, for example "/" before "/home".
    std::sort(volumenes.begin(), volumenes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    const QIcon icono = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QStorageInfo& v : volumenes)
        unidades_->addItem(icono, TextoUnidad(v), v.rootPath());
}

void ExploradorModelos::MarcarUnidad(const QString& ruta) {
    // QStorageInfo of any path gives the root of the volume that holds it.
    const QString raiz = QStorageInfo(ruta).rootPath();
    // Blocking keeps the index change from reaching listeners of currentIndexChanged.
    const QSignalBlocker bloqueo(unidades_);
    int fila = unidades_->findData(raiz);
    // A volume missing from the list, for example one mounted after the list was filled, is
    // appended once under its bare root, so later calls find it. An empty root leaves the row at
    // -1, which clears the combo's selection.
    if (fila < 0 && !raiz.isEmpty()) {
        unidades_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QDir::toNativeSeparators(raiz),
                           raiz);
        fila = unidades_->count() - 1;
    }
    unidades_->setCurrentIndex(fila);
}

void ExploradorModelos::ElegirUnidad(int fila) {
    const QString raiz = unidades_->itemData(fila).toString();
    // A drive without a medium, or one that vanished, is no error: stay where we are.
    if (!QStorageInfo(raiz).isReady() || !setDirectorio(raiz))
        MarcarUnidad(directorio_);
}

bool ExploradorModelos::setDirectorio(const QString& ruta) {
    const QFileInfo info(ruta);
    // On false nothing is touched: directorio_, the process's current directory and the lists keep
    // their state.
    if (ruta.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    // The canonical path resolves links and ".." parts, so the walk up in LlenarDirectorios meets
    // the volume root exactly.
    directorio_ = info.canonicalFilePath();
    // The current directory is set before anything is emitted, so a bare file name from
    // archivoElegido resolves against it.
    QDir::setCurrent(directorio_);
    MarcarUnidad(directorio_);
    LlenarDirectorios();
    LlenarArchivos();
    // Emitted after both lists are rebuilt; LlenarArchivos has already cleared the selection under
    // a signal blocker.
    emit directorioCambiado(directorio_);
    return true;
}

void ExploradorModelos::LlenarDirectorios() {
    directorios_->clear();
    const QString raiz = QStorageInfo(directorio_).rootPath();
    // The way down from the drive's root, one open folder per step.
    QStringList camino;
    // Example: "/datos/zenta/modelos" on root "/" yields "/", "/datos", "/datos/zenta",
    // "/datos/zenta/modelos". The walk stops at the root, or earlier when cdUp fails.
    for (QDir d(directorio_);;) {
        camino.prepend(d.absolutePath());
        if (d.absolutePath() == raiz || !d.cdUp())
            break;
    }
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* padre = nullptr;
    for (const QString& paso : camino) {
        // Only the first item, the root, shows its full native path; each deeper step shows just
        // its folder name.
        const QString nombre = padre ? QFileInfo(paso).fileName() : QDir::toNativeSeparators(paso);
        auto* item =
            padre ? new QTreeWidgetItem(padre, {nombre}) : new QTreeWidgetItem(directorios_, {nombre});
        item->setIcon(0, abierta);
        item->setData(0, kRolRuta, paso);
        item->setExpanded(true);
        // Each step becomes a child of the one before, so padre ends as the item of the current
        // directory.
        padre = item;
    }
    const auto subdirectorios =
        QDir(directorio_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subdirectorios) {
        // Subdirectories hang under the current directory's item, in case-insensitive name order.
        auto* item = new QTreeWidgetItem(padre, {sub.fileName()});
        item->setIcon(0, cerrada);
        item->setData(0, kRolRuta, sub.absoluteFilePath());
    }
    // The current directory's item is made current, so Enter without moving reopens it.
    directorios_->setCurrentItem(padre);
    directorios_->scrollToItem(padre);
}

void ExploradorModelos::LlenarArchivos() {
    // Without the blocker, clearing would drop the selection and emit itemSelectionChanged during
    // the rebuild.
    const QSignalBlocker bloqueo(archivos_);
    archivos_->clear();
    const auto modelos =
        QDir(directorio_)
            .entryInfoList({QStringLiteral("*.zep")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& modelo : modelos) {
        auto* item = new QListWidgetItem(modelo.fileName(), archivos_);
        // Long names are cut by the list's width; the tooltip shows them whole.
        item->setToolTip(modelo.fileName());
    }
}

QString ExploradorModelos::archivoSeleccionado() const {
    const auto seleccion = archivos_->selectedItems();
    // The list allows single selection only, so the first selected item is the only one.
    return seleccion.isEmpty() ? QString() : seleccion.front()->text();
}

bool ExploradorModelos::SeleccionarArchivo(const QString& nombre) {
    const auto encontrados = archivos_->findItems(nombre, Qt::MatchExactly);
    if (encontrados.isEmpty())
        return false;
    // With single selection, making the item current selects it, which emits itemSelectionChanged
    // and so archivoElegido.
    archivos_->setCurrentItem(encontrados.front());
    return true;
}

void ExploradorModelos::AlSeleccionarArchivo() {
    const QString nombre = archivoSeleccionado();
    // Losing the selection gives an empty name, which is not reported.
    if (!nombre.isEmpty())
        emit archivoElegido(nombre);
}

} // namespace zenta
