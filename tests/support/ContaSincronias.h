// A stream that keeps what is written to it and counts the flushes that reach its buffer, for
// the operations that promise to end their line with a flush; and an input that tells what had
// been flushed when it was first read, for the prompts that must be out before the program waits.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_CONTASINCRONIAS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_CONTASINCRONIAS_H

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace teste {

class ContaSincronias : public std::stringbuf {
 public:
  int sincronias = 0;
  std::string sincronizado;  // what had been written by the last flush

 protected:
  int sync() override {
    ++sincronias;
    sincronizado = str();
    return std::stringbuf::sync();
  }
};

// Input of `texto` that notes, when a reader first asks it for a character, what `saida` had
// flushed by then: what a terminal would show while the program waits.
class EntradaQueEspia : public std::streambuf {
 public:
  EntradaQueEspia(std::string texto, const ContaSincronias& saida)
      : texto(std::move(texto)), saida(saida) {}
  bool pedida = false;
  std::string visivelAoPedir;

 protected:
  int_type underflow() override {
    if (!pedida) {
      pedida = true;
      visivelAoPedir = saida.sincronizado;
    }
    if (lidos == texto.size()) return traits_type::eof();
    atual = texto[lidos++];
    setg(&atual, &atual, &atual + 1);
    return traits_type::to_int_type(atual);
  }

 private:
  std::string texto;
  std::size_t lidos = 0;
  char atual = 0;
  const ContaSincronias& saida;
};

struct SaidaContada {
  ContaSincronias buffer;
  std::ostream saida{&buffer};
};

}  // namespace teste

#endif
