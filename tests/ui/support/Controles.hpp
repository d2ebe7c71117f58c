#pragma once
// Finding a window's controls by name, failing the test when one is missing.
#include <QAbstractButton>
#include <QTest>
#include <QWidget>

namespace zenta::prueba {

template <typename T>
T* Hijo(QObject* ventana, const char* nombre) {
    T* hijo = ventana->findChild<T*>(QLatin1String(nombre));
    if (!hijo)
        qFatal("No control named %s", nombre);
    return hijo;
}

inline void Pulsar(QObject* ventana, const char* boton) {
    QTest::mouseClick(Hijo<QAbstractButton>(ventana, boton), Qt::LeftButton);
}

} // namespace zenta::prueba
