// ordenaParcial: the 5 fastest of a thousand lap times, in order, as std::partial_sort would give
// them, by the library's fast partial sort; the others stay behind them in no promised order.
#include <cstdint>
#include <iostream>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"

struct Volta {
  int piloto;
  double segundos;
};

int main() {
  // Lap times from a fixed generator, so that the example writes the same lines everywhere.
  std::vector<Volta> voltas;
  std::uint32_t estado = 2026;
  for (int i = 0; i < 1000; ++i) {
    estado = estado * 1664525u + 1013904223u;
    voltas.push_back({i, 80.0 + static_cast<double>(estado >> 8) / (1u << 24) * 10.0});
  }
  cap4_ordenacaointerna::ordenaParcial(
      voltas.begin(), voltas.begin() + 5, voltas.end(),
      [](const Volta& a, const Volta& b) { return a.segundos < b.segundos; });
  std::cout.precision(5);
  for (int i = 0; i < 5; ++i)
    std::cout << voltas[i].piloto << ' ' << voltas[i].segundos << '\n';

  // On numbers under the default order (the vectorized path, where the library has it).
  std::vector<int> v{42, 7, 19, 3, 25, 8, 31, 1, 16};
  cap4_ordenacaointerna::ordenaParcial(v.begin(), v.begin() + 3, v.end());
  std::cout << "3 smallest: " << v[0] << ' ' << v[1] << ' ' << v[2] << '\n';
}
// Writes:
//   753 80.001
//   828 80.006
//   331 80.017
//   203 80.024
//   265 80.046
//   3 smallest: 1 3 7
