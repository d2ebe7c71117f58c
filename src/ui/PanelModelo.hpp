#pragma once
// The preview panes of the model selection: the model's properties, the
// requirements as a report or as a tree (one of the two in the same place),
// the components and the life-cycle stages.
#include "core/Modelo.hpp"

#include <QGroupBox>

class QSplitter;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;

namespace zenta {

enum class VistaRequerimientos { Ninguna, Informe, Arbol, ArbolConPesos };

class PanelModelo : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelModelo(QWidget* padre = nullptr);

    QTextEdit* propiedades() const { return propiedades_; }
    QTextEdit* requerimientos() const { return requerimientos_; }
    QTreeWidget* arbol() const { return arbol_; }
    QTextEdit* componentes() const { return componentes_; }
    QTextEdit* etapas() const { return etapas_; }

    // Shows the tree in place of the requirements report, or the report.
    void MostrarArbol(bool arbol);
    bool arbolVisible() const;

    // Empties the requirements report, the tree, the components and the stages.
    void VaciarVistas();
    // Rebuilds every pane from the model. With no view of the requirements
    // only the properties are shown.
    void Mostrar(const Modelo& modelo, VistaRequerimientos vista, char decimal);

private:
    void AjustarPaneles();
    QSplitter* superior_ = nullptr;
    QTextEdit* propiedades_;
    QTextEdit* requerimientos_;
    QTreeWidget* arbol_;
    QStackedWidget* pilaRequerimientos_;
    QTextEdit* componentes_;
    QTextEdit* etapas_;
};

} // namespace zenta
