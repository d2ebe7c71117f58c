#pragma once
// Finding a window's controls by name, failing the test when one is missing.
#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QWidget>

namespace zenta::prueba {

template <typename T> T* Hijo(QObject* ventana, const char* nombre) {
    T* hijo = ventana->findChild<T*>(QLatin1String(nombre));
    if (!hijo)
        qFatal("No control named %s", nombre);
    return hijo;
}

inline void Pulsar(QObject* ventana, const char* boton) {
    QTest::mouseClick(Hijo<QAbstractButton>(ventana, boton), Qt::LeftButton);
}

// Clicks the button of a tool-bar action, as a user does.
inline void PulsarEnBarra(QObject* ventana, const char* barra, const char* accion) {
    QWidget* boton = Hijo<QToolBar>(ventana, barra)->widgetForAction(Hijo<QAction>(ventana, accion));
    if (!boton)
        qFatal("No button for %s on %s", accion, barra);
    QTest::mouseClick(boton, Qt::LeftButton);
}

} // namespace zenta::prueba

#include <QApplication>
#include <QTimer>
#include <functional>

namespace zenta::prueba {

// Runs accion on the next modal window of type T as soon as it shows; the
// test finds out whether it came by what accion recorded.
template <typename T> void AlAparecer(std::function<void(T*)> accion, int intentos = 100) {
    QTimer::singleShot(20, [accion, intentos] {
        if (auto* ventana = qobject_cast<T*>(QApplication::activeModalWidget()))
            accion(ventana);
        else if (intentos > 0)
            AlAparecer<T>(accion, intentos - 1);
    });
}

} // namespace zenta::prueba
