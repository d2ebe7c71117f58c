#pragma once
// The scripted Interlocutor for Qt Test: surprises become test failures.
#include "support/InterlocutorGuion.hpp"

#include <QTest>

namespace zenta::prueba {

class InterlocutorQtTest : public InterlocutorGuion {
public:
    ~InterlocutorQtTest() override { ComprobarGuionAgotado(); }
    // Failures seen so far; a test asserts this is empty at its end.
    const QStringList& fallos() const { return fallos_; }

protected:
    void Fallar(const std::string& motivo) override {
        fallos_ << QString::fromStdString(motivo);
        qWarning("%s", motivo.c_str());
    }

private:
    QStringList fallos_;
};

} // namespace zenta::prueba
