// leArq over arbitrary bytes: every whole 4-byte record reads back as the native int it holds,
// and the short tail (or the end of the file) is a failed read that leaves the key alone.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ordenacaointerna/items/MeuItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> arq(std::tmpfile(), &std::fclose);
  if (!arq) return 0;
  if (tamanho > 0 && std::fwrite(dados, 1, tamanho, arq.get()) != tamanho) std::abort();
  std::rewind(arq.get());

  cap4::MeuItem item(12345);
  const std::size_t registros = tamanho / 4;
  for (std::size_t r = 0; r < registros; ++r) {
    int esperada = 0;
    std::memcpy(&esperada, dados + 4 * r, sizeof esperada);
    if (item.leArq(arq.get()) != 1 || item.recuperaChave() != esperada) std::abort();
  }
  const int antes = item.recuperaChave();
  if (item.leArq(arq.get()) != 0 || item.recuperaChave() != antes) std::abort();
  if (item.leArq(arq.get()) != 0 || item.recuperaChave() != antes) std::abort();
  return 0;
}
