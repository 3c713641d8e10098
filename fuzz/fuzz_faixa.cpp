// The range path under the bytes' choices: a method, n (up to 1023, at most four times the
// input's length), k (out of 1..n too) and keys with many repeats. With a consistent order the
// method must leave exactly what the item path leaves and ask the same questions; with a faulty
// one (the bytes after the keys give its answers, the keys once they run out) it must stay inside
// its range, end, and keep its move-only elements.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "tests/support/SessaoHeap.h"  // LeitorDeBytes
#include "tests/support/VerificaFaixa.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  teste::LeitorDeBytes bytes(dados, tamanho);
  const unsigned escolha = bytes.le();
  const unsigned pedido = (bytes.le() | bytes.le() << 8) % 1024;
  const int n = static_cast<int>(std::min<std::size_t>(pedido, 4 * tamanho));
  const int deslocamento = static_cast<int>(bytes.le());
  const int k =
      escolha / 8 % 2 == 0 ? (n > 0 ? 1 + deslocamento % n : 1) : deslocamento % 7 - 2 + n;
  const bool falho = escolha / 16 % 2 == 1;
  const unsigned distintas = 1 + bytes.le() % 16;
  std::vector<int> chaves(static_cast<std::size_t>(n));
  std::generate(chaves.begin(), chaves.end(),
                [&bytes, distintas] { return static_cast<int>(bytes.le() % distintas); });

  unsigned qual = escolha % 8 % std::tuple_size<cap4_ordenacaointerna::MetodosParciais>::value;
  std::string falha;
  const char* nome = "";
  cap4_ordenacaointerna::paraCadaMetodoParcial([&](auto metodo) {
    using Metodo = decltype(metodo);
    if (qual-- != 0) return;
    nome = Metodo::descricao.nome;
    if (!falho) {
      falha = teste::verificaFaixaContraItens<Metodo>(chaves, k);
    } else if constexpr (!std::is_same<Metodo,
                                       cap4_ordenacaointerna::MetodoInsercaoParcial>::value) {
      falha = teste::verificaFaixaSobFalha<Metodo>(chaves, k, [&bytes](int a, int b) {
        if (bytes.acabou()) return a < b;
        return bytes.le() % 2 == 1;
      });
    }
  });
  if (!falha.empty()) {
    std::fprintf(stderr, "%s(n=%d, k=%d%s): %s\n", nome, n, k, falho ? ", faulty order" : "",
                 falha.c_str());
    std::abort();
  }
  return 0;
}
