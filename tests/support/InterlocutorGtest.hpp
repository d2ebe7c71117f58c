#pragma once
// The scripted Interlocutor for GoogleTest: surprises fail the running test,
// and so do answers left unused when it goes out of scope.
#include "support/InterlocutorGuion.hpp"

#include <gtest/gtest.h>

namespace zenta::prueba {

class InterlocutorGtest : public InterlocutorGuion {
public:
    ~InterlocutorGtest() override { ComprobarGuionAgotado(); }

protected:
    void Fallar(const std::string& motivo) override { ADD_FAILURE() << motivo; }
};

} // namespace zenta::prueba
