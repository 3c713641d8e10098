// A stream that keeps what is written to it and counts the flushes that reach its buffer, for
// the operations that promise to end their line with a flush.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_CONTASINCRONIAS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_CONTASINCRONIAS_H

#include <ostream>
#include <sstream>
#include <string>

namespace teste {

class ContaSincronias : public std::stringbuf {
 public:
  int sincronias = 0;

 protected:
  int sync() override {
    ++sincronias;
    return std::stringbuf::sync();
  }
};

struct SaidaContada {
  ContaSincronias buffer;
  std::ostream saida{&buffer};
};

}  // namespace teste

#endif
