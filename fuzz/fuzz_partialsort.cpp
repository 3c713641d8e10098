// The bytes choose a method, n (up to 2047, and at most four times the input's length), k (out of
// the contract too) and keys with many repeats. With a consistent `compara`, every promise of the
// method is checked against std::sort of the keys. With a faulty one, the bytes left after the
// keys give the answers (the sign of byte % 3 - 1; the keys decide once they run out), and the
// safety promises are checked: the call ends, stays inside v[0..n] and keeps the pointers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/SessaoHeap.h"  // LeitorDeBytes
#include "tests/support/VerificaParcial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  teste::LeitorDeBytes bytes(dados, tamanho);
  const unsigned escolha = bytes.le();
  const unsigned metodos = teste::metodosParciais.size();
  const teste::MetodoParcial& metodo = teste::metodosParciais[escolha % metodos];
  const unsigned pedido = (bytes.le() | bytes.le() << 8) % 2048;
  // Short inputs make short arrays, so that the fuzzer explores small cases quickly.
  const int n = static_cast<int>(std::min<std::size_t>(pedido, 4 * tamanho));
  // Mostly within 1..n, sometimes just outside it or far outside.
  const int deslocamento = static_cast<int>(bytes.le() | bytes.le() << 8);
  int k = 0;
  switch (escolha / metodos % 4) {
    case 0:
      k = n > 0 ? 1 + deslocamento % n : 1;
      break;
    case 1:
      k = n - deslocamento % 4 + 2;
      break;  // n - 1 .. n + 2
    case 2:
      k = deslocamento % 5 - 2;
      break;  // -2 .. 2
    case 3:
      k = deslocamento - 32768;
      break;
  }
  const bool falho = escolha / (4 * metodos) % 2 == 1;
  const unsigned distintas = 1 + bytes.le() % 16;
  std::vector<int> chaves;
  chaves.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    chaves.push_back(static_cast<int>(bytes.le() % distintas));

  std::string falha;
  if (falho) {
    falha = teste::verificaSeguranca(metodo, chaves, k, [&bytes](int a, int b, bool) {
      if (bytes.acabou()) return a < b ? -1 : a > b ? 1 : 0;
      return static_cast<int>(bytes.le() % 3) - 1;
    });
  } else {
    falha = teste::verificaParcial(metodo, chaves, k);
  }
  if (!falha.empty()) {
    std::fprintf(stderr, "%s(n=%d, k=%d%s): %s\n", metodo.nome, n, k,
                 falho ? ", faulty compara" : "", falha.c_str());
    std::abort();
  }
  return 0;
}
