/*
 * Shuffles 1-based arrays in place with random numbers drawn through a replaceable set of clock,
 * seed and draw functions. The permut overloads share one template, embaralha, which asks rand0a1
 * for a number per exchange, and rand0a1 makes its three calls through the file-wide pointer
 * plataforma. usaPlataforma and usaSemente redirect that pointer, so they act on later draws until
 * the next redirection.
 */
#include "ordenacaointerna/permutation/PermutacaoRandomica.h"

#include <sys/time.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "ordenacaointerna/items/MeuItem.h"

namespace cap4 {

namespace {

void relogioReal(long& segundos, long& microssegundos) {
  timeval agora{};
  gettimeofday(&agora, nullptr);
  segundos = static_cast<long>(agora.tv_sec);
  microssegundos = static_cast<long>(agora.tv_usec);
}

void semeiaReal(unsigned semente) {
  std::srand(semente);
}

int sorteiaReal() {
  return std::rand();
}

constexpr PermutacaoRandomica::Plataforma plataformaReal{&relogioReal, &semeiaReal, &sorteiaReal};

// The clock of usaSemente: second segundoFixo, and one microsecond more at every reading.
long segundoFixo = 0;
long proximoMicrossegundo = 0;

// The count must advance at each reading: rand0a1 reseeds every time, so a still clock would
// repeat one draw throughout a shuffle.
void relogioFixo(long& segundos, long& microssegundos) {
  segundos = segundoFixo;
  microssegundos = proximoMicrossegundo++;
}

constexpr PermutacaoRandomica::Plataforma plataformaFixa{&relogioFixo, &semeiaReal, &sorteiaReal};
// Never null, since usaPlataforma turns null into &plataformaReal; rand0a1 relies on this and
// calls through it unchecked.
const PermutacaoRandomica::Plataforma* plataforma = &plataformaReal;

template <typename E>
void embaralha(E* v, int n) {
  for (int i = n; i >= 2; --i) {  // slots i+1..n are final
    const double r = PermutacaoRandomica::rand0a1();
    // With i = 4, r = 0.6 gives 1 + 2 = 3, while r = 1.0 gives 5, one past the unsettled slots.
    // Only the top is clamped, so a replacement sorteia must not return negative values.
    int j = 1 + static_cast<int>(i * r);
    if (j > i) j = i;  // r was exactly 1.0
    std::swap(v[i], v[j]);
  }
}

}  // namespace

double PermutacaoRandomica::rand0a1() {
  long segundos = 0;
  long microssegundos = 0;
  plataforma->relogio(segundos, microssegundos);
  // The sum wraps modulo 2^32, as the seed is 32 bits wide.
  plataforma->semeia(static_cast<unsigned>(static_cast<unsigned long>(segundos) +
                                           static_cast<unsigned long>(microssegundos)));
  return plataforma->sorteia() / 2147483647.0;
}

void PermutacaoRandomica::permut(Item<int>** v, int n) {
  embaralha(v, n);
}
void PermutacaoRandomica::permut(int* v, int n) {
  embaralha(v, n);
}
void PermutacaoRandomica::permut(char* v, int n) {
  embaralha(v, n);
}

void PermutacaoRandomica::main() {
  constexpr int n = 20;
  Item<int>* v[n + 1] = {};
  for (int k = 1; k <= n; ++k)
    v[k] = new MeuItem(k);
  permut(v, n);
  for (int k = 1; k <= n; ++k)
    std::cout << v[k]->toString() + " ";
  std::cout << std::endl;
  for (int k = 1; k <= n; ++k)
    delete v[k];
}

void PermutacaoRandomica::usaPlataforma(const Plataforma* nova) {
  plataforma = nova != nullptr ? nova : &plataformaReal;
}

// Restarting the count makes a repeated call with the same semente replay the sequence from its
// beginning.
void PermutacaoRandomica::usaSemente(std::uint32_t semente) {
  segundoFixo = static_cast<long>(semente);
  proximoMicrossegundo = 0;
  plataforma = &plataformaFixa;
}

}  // namespace cap4
