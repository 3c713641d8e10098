// selecionaNesimo: the median and the 90th percentile of a thousand response times, each brought
// to its place as std::nth_element would, in linear time, without sorting the rest.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"

int main() {
  std::vector<int> ms;
  std::uint32_t estado = 7;
  for (int i = 0; i < 1000; ++i) {
    estado = estado * 1664525u + 1013904223u;
    ms.push_back(20 + static_cast<int>((estado >> 16) % 500));
  }
  const auto n = static_cast<std::ptrdiff_t>(ms.size());
  const auto mediana = ms.begin() + n / 2;
  cap4_ordenacaointerna::selecionaNesimo(ms.begin(), mediana, ms.end());
  std::cout << "median: " << *mediana << " ms\n";
  // Everything before the median is no larger, so the 90th percentile lies behind it.
  const auto p90 = ms.begin() + n * 9 / 10;
  cap4_ordenacaointerna::selecionaNesimo(mediana, p90, ms.end());
  std::cout << "90th percentile: " << *p90 << " ms\n";
}
// Writes:
//   median: 275 ms
//   90th percentile: 479 ms
