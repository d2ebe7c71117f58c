#pragma once
// The run-time failures the program can meet, numbered as users know them
// from the messages ("Error 13 ...") and described in Spanish.
#include <stdexcept>
#include <string>

namespace zenta {

namespace error {
inline constexpr int kArgumentoNoValido = 5;
inline constexpr int kDesbordamiento = 6;
inline constexpr int kMemoriaInsuficiente = 7;
inline constexpr int kSubindiceFueraDeIntervalo = 9;
inline constexpr int kDivisionPorCero = 11;
inline constexpr int kTiposNoCoinciden = 13;
inline constexpr int kArchivoNoEncontrado = 53;
inline constexpr int kErrorES = 57;
inline constexpr int kDiscoLleno = 61;
inline constexpr int kEntradaPasaDelFinal = 62;
inline constexpr int kPermisoDenegado = 70;
inline constexpr int kAccesoRutaArchivo = 75;
inline constexpr int kRutaNoEncontrada = 76;
inline constexpr int kFormatoArchivoNoValido = 321;
} // namespace error

// The system's description of an error number ("No coinciden los tipos").
std::string DescripcionError(int numero);

// "Error 13: No coinciden los tipos (REQ_R1_PSO)": how a failure reads in
// one line, the place in brackets when there is one.
std::string TextoError(int numero, const std::string& descripcion, const std::string& donde);

// A failure carries its number, its description and, where it helps the
// user, the place it happened (a key, a line, a file).
class ErrorZenta : public std::runtime_error {
public:
    ErrorZenta(int numero, std::string donde = {});
    ErrorZenta(int numero, std::string descripcion, std::string donde);

    int numero() const { return numero_; }
    const std::string& descripcion() const { return descripcion_; }
    const std::string& donde() const { return donde_; }

private:
    int numero_;
    std::string descripcion_;
    std::string donde_;
};

// Maps an errno value of a failed file operation to the program's number.
int NumeroErrorSistema(int errnoValor);

} // namespace zenta
