#pragma once
// The file browser of the model selection: the drive list (the system's
// mounted volumes), the directory list (the way down from the drive's root
// to the current directory, then its subdirectories) and the list of model
// files ("*.zep") of the current directory.
#include <QGroupBox>
#include <QString>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zenta {

class ExploradorModelos : public QGroupBox {
    Q_OBJECT
public:
    explicit ExploradorModelos(QWidget* padre = nullptr);

    // The current directory, absolute, with "/" separators.
    QString directorio() const { return directorio_; }
    // Moves the browser to a directory and makes it the process's current
    // directory; false (nothing changes) when it cannot be listed.
    bool setDirectorio(const QString& ruta);
    // Chooses a volume of the drive list by its row; a volume that is not
    // ready is ignored and the list goes back to the current one.
    void ElegirUnidad(int fila);
    // The model file selected in the file list, or an empty text.
    QString archivoSeleccionado() const;
    // Selects a file of the list by name as a click would; false when it is not listed.
    bool SeleccionarArchivo(const QString& nombre);

    QComboBox* listaUnidades() const { return unidades_; }
    QTreeWidget* listaDirectorios() const { return directorios_; }
    QListWidget* listaArchivos() const { return archivos_; }

signals:
    // The user selected a model file (its name, in directorio()).
    void archivoElegido(const QString& nombre);
    // The directory changed; the file list holds its files, none selected.
    void directorioCambiado(const QString& ruta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void LlenarUnidades();
    void MarcarUnidad(const QString& ruta);
    void LlenarDirectorios();
    void LlenarArchivos();
    void AlSeleccionarArchivo();

    QComboBox* unidades_;
    QTreeWidget* directorios_;
    QListWidget* archivos_;
    QString directorio_;
};

} // namespace zenta
