// The report draws with Qt GUI: every test of this program runs inside one
// QGuiApplication on the offscreen platform, as the command-line tool does.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 3;
        static char nombre[] = "zenta_tests_report", opcion[] = "-platform", plataforma[] = "offscreen";
        static char* argv[] = {nombre, opcion, plataforma, nullptr};
        aplicacion_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { aplicacion_.reset(); }

private:
    std::unique_ptr<QGuiApplication> aplicacion_;
};

const auto* const kEntorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

} // namespace
