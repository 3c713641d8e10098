#include "ordenacaointerna/heap/FPHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/SessaoFPHeap.h"

namespace {

using cap4_ordenacaointerna::FPHeap;

// Every kind of heap runs every behaviour: the arities, an order that makes a max-heap,
// move-only elements and elements that own memory.
template <class Tipo>
class FPHeapDeTodoTipo : public ::testing::Test {};
template <class Lista>
struct ParaGtest;
template <class... Tipos>
struct ParaGtest<teste::ListaDeTipos<Tipos...>> {
  using Tipo = ::testing::Types<Tipos...>;
};
using Tipos = ParaGtest<teste::TiposDeFPHeap>::Tipo;
struct NomeDoTipo {
  template <class Tipo>
  static std::string GetName(int) {
    return Tipo::nome();
  }
};
TYPED_TEST_SUITE(FPHeapDeTodoTipo, Tipos, NomeDoTipo);

// Sequences of operations, each checked step by step against the reference (see SessaoFPHeap.h
// for the notation). Keys are written for the least-first order; the max-heap kind runs them
// negated, so that each sequence means the same to it.
struct Sequencia {
  const char* nome;
  std::vector<int> construidos;
  const char* passos;
};
const Sequencia sequencias[] = {
    {"inserts then removals", {}, "+5 +3 +8 +1 +9 +2 - - - - - -"},
    {"each insert a new least", {}, "+9 +8 +7 +6 +5 +4 +3 +2 +1 - - - - - - - - -"},
    {"all equal", {}, "+4 +4 +4 +4 +4 x1 x3 - - -"},
    {"built, then emptied", {7, 3, 9, 1, 5, 8, 2, 6, 4}, "- - - - - - - - -"},
    {"built from nothing, then grown", {}, "+1 +2 - +3 +0 - -"},
    {"built with ties", {2, 1, 2, 1, 2, 1}, "- - - - - -"},
    {"decrease to the root", {10, 20, 30, 40, 50, 60, 70}, "d6=5 - d5=1 - - - - - -"},
    {"decrease to a tie with the parent", {10, 20, 30, 40}, "d3=20 d3=10 - - - -"},
    {"decrease by nothing", {10, 20, 30}, "d2=30 d0=10 - - -"},
    {"change up, down and to the same",
     {10, 20, 30, 40, 50, 60, 70},
     "a0=65 a6=1 a3=40 a1=99 - - - - - - -"},
    {"change the only element", {5}, "a0=9 a0=-3 -"},
    {"remove the root, the last slot and the middle",
     {1, 2, 3, 4, 5, 6, 7, 8},
     "x0 x7 x3 x5 - - - -"},
    // Slot 4 (11) is below 10; the last element, 4, moved into it, must go up past 10.
    {"remove where the last element goes up", {1, 10, 2, 11, 12, 3, 4}, "x3 - - - - - -"},
    {"remove the only element", {6}, "x0 +2 -"},
    // In a 4-ary heap, once slot 10 (3) has left, slot 2's children are slots 6..9, the last of
    // them the last slot: the sift of the raised slot 2 must look no further, though the storage
    // past the last slot still holds the 3 that left.
    {"change where the last children fill their group",
     {0, 1, 2, 5, 6, 50, 51, 52, 53, 3},
     "x9 a1=100 - - - - - - - - -"},
    {"handles reused after removal", {}, "+5 +6 x0 +7 x2 +8 d3=1 - -"},
    // Two decreases with more calls than elements between them.
    {"decreases far apart", {4, 8}, "d1=2 +9 +1 - +6 - +3 d2=0 - - - -"},
    {"copies, assignment and moves keep the handles",
     {4, 2, 6},
     "c d2=1 = x0 m +0 d3=-1 c - - m -"},
    {"reserva changes nothing", {3, 1, 2}, "r0 r1000 d2=0 r1 - - -"},
};

TYPED_TEST(FPHeapDeTodoTipo, SequencesAgainstTheReference) {
  for (const Sequencia& s : sequencias)
    EXPECT_EQ(teste::executaSessaoFPHeap<TypeParam>(s.construidos, s.passos), "") << s.nome;
}

// Random sessions through the fuzz target's decoder, from seeds that are printed on failure.
TYPED_TEST(FPHeapDeTodoTipo, RandomSessions) {
  for (std::uint32_t semente = 1; semente <= 300; ++semente) {
    std::mt19937 gerador(semente);
    std::vector<std::uint8_t> bytes(1 + gerador() % 600);
    std::generate(bytes.begin(), bytes.end(),
                  [&gerador] { return static_cast<std::uint8_t>(gerador()); });
    EXPECT_EQ(teste::executaSessaoFPHeap<TypeParam>(bytes.data(), bytes.size()), "")
        << "seed=" << semente;
  }
}

// A long session through many reallocations: each handle still names its element after the
// heap grew and after others left, and a handle whose element left is never taken for the element
// that reuses its id.
TEST(FPHeap, HandlesAcrossGrowthAndRemoval) {
  using Heap = FPHeap<int>;
  Heap heap;
  std::mt19937 gerador(19);
  std::vector<Heap::Alca> alcas;
  std::vector<int> valores;
  constexpr int n = 5000;  // a dozen doublings of the storage
  for (int i = 0; i < n; ++i) {
    valores.push_back(static_cast<int>(gerador() % 1000));
    alcas.push_back(heap.insere(valores.back()));
  }
  ASSERT_TRUE(heap.verificaInvariante());
  // Every third goes, every other lowered by 1000 (so it comes before all the untouched).
  std::vector<Heap::Alca> sairam;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (i % 3 == 0) {
      EXPECT_EQ(heap.remove(alcas[k]), valores[k]);
      EXPECT_FALSE(heap.contem(alcas[k]));
      sairam.push_back(alcas[k]);
    } else if (i % 2 == 0) {
      valores[k] -= 1000;
      heap.diminuiChave(alcas[k], valores[k]);
    }
  }
  ASSERT_TRUE(heap.verificaInvariante());
  // New elements take the freed ids; the old handles still name nothing.
  std::vector<Heap::Alca> novas;
  novas.reserve(static_cast<std::size_t>(n / 3));
  for (int i = 0; i < n / 3; ++i)
    novas.push_back(heap.insere(5000 + i));
  for (const Heap::Alca& a : sairam) {
    EXPECT_FALSE(heap.contem(a));
    EXPECT_EQ(std::count(novas.begin(), novas.end(), a), 0);
  }
  ASSERT_TRUE(heap.verificaInvariante());
  // Each remaining handle gives back its own value, in a random order.
  std::vector<std::size_t> ordem;
  for (std::size_t k = 0; k < alcas.size(); ++k)
    if (k % 3 != 0) ordem.push_back(k);
  std::shuffle(ordem.begin(), ordem.end(), gerador);
  for (std::size_t k : ordem) {
    // cppcheck-suppress useStlAlgorithm ; each removal is its own assertion, with its handle named
    ASSERT_EQ(heap.remove(alcas[k]), valores[k]) << "handle " << k;
  }
  for (int i = 0; i < n / 3; ++i)
    EXPECT_EQ(heap.retiraMin(), 5000 + i);
  EXPECT_TRUE(heap.vazia());
  EXPECT_TRUE(heap.verificaInvariante());
}

// A heap past FPHeap::bytesSemBusca, whose descents fetch ahead, at every arity: pushes, then
// removals, decreases and changes through handles, then pops, against a sorted reference.
template <int A>
void confereHeapGrande() {
  using Heap = FPHeap<int, std::less<>, A>;
  // A slot holds an int and its id, more than the 4 bytes of a key: n keys of 4 bytes are more
  // than bytesSemBusca of slots.
  constexpr std::size_t n = Heap::bytesSemBusca / sizeof(int) + 1000;
  const unsigned semente = 23 + A;
  SCOPED_TRACE("arity " + std::to_string(A) + ", seed " + std::to_string(semente));
  std::mt19937 gerador(semente);
  auto chave = [&] { return static_cast<int>(gerador() % 1000000); };
  Heap heap;
  std::vector<typename Heap::Alca> alcas;
  std::vector<int> valorDe;
  std::multiset<int> referencia;
  for (std::size_t i = 0; i < n; ++i) {
    valorDe.push_back(chave());
    alcas.push_back(heap.insere(valorDe.back()));
    referencia.insert(valorDe.back());
  }
  for (std::size_t i = 0; i < n; i += 7) {
    referencia.erase(referencia.find(valorDe[i]));
    if (i % 3 == 0) {
      ASSERT_EQ(heap.remove(alcas[i]), valorDe[i]);
      continue;
    }
    valorDe[i] = i % 3 == 1 ? valorDe[i] - 1000000 : chave();
    if (i % 3 == 1) {
      heap.diminuiChave(alcas[i], valorDe[i]);
    } else {
      heap.alteraChave(alcas[i], valorDe[i]);
    }
    referencia.insert(valorDe[i]);
  }
  ASSERT_TRUE(heap.verificaInvariante());
  std::vector<int> saida;
  while (!heap.vazia())
    saida.push_back(heap.retiraMin());
  EXPECT_EQ(saida, std::vector<int>(referencia.begin(), referencia.end()));
}

TEST(FPHeap, ALargeHeapFetchingAheadStaysInOrder) {
  confereHeapGrande<2>();
  confereHeapGrande<3>();
  confereHeapGrande<4>();
}

// A copy is independent of its source, and takes the same handles for its own elements.
TEST(FPHeap, ACopyIsIndependentAndKeepsTheHandles) {
  FPHeap<std::string> heap;
  const auto a = heap.insere("m");
  const auto b = heap.insere("t");
  FPHeap<std::string> copia = heap;
  copia.diminuiChave(b, "a");
  EXPECT_EQ(copia.remove(a), "m");
  EXPECT_EQ(heap.min(), "m");
  EXPECT_TRUE(heap.contem(a));
  EXPECT_EQ(heap.remove(b), "t");
  EXPECT_EQ(copia.retiraMin(), "a");
  EXPECT_TRUE(copia.vazia());
  EXPECT_EQ(heap.retiraMin(), "m");
}

// What a handle is, and what the types promise.
TEST(FPHeap, HandlesAndTypes) {
  using Heap = FPHeap<std::unique_ptr<int>, teste::MenorApontado>;
  static_assert(sizeof(Heap::Alca) == 8, "a handle is two 32-bit words");
  static_assert(std::is_trivially_copyable<Heap::Alca>::value, "handles copy as bytes");
  static_assert(std::is_nothrow_move_constructible<Heap>::value, "moves never throw");
  static_assert(std::is_nothrow_move_assignable<Heap>::value, "moves never throw");
  static_assert(!std::is_copy_constructible<std::unique_ptr<int>>::value);
  static_assert(FPHeap<int>::tamanhoMaximo == UINT32_MAX, "ids and slots are 32 bits");

  Heap heap;
  const Heap::Alca nenhuma;
  EXPECT_FALSE(heap.contem(nenhuma));
  const Heap::Alca a = heap.insere(std::make_unique<int>(3));
  const Heap::Alca copiaDeA = a;
  EXPECT_EQ(a, copiaDeA);
  EXPECT_NE(a, nenhuma);
  EXPECT_TRUE(heap.contem(copiaDeA));
  std::unique_ptr<int> x = heap.remove(copiaDeA);
  EXPECT_EQ(*x, 3);
  EXPECT_FALSE(heap.contem(a));
  // The id comes back with a new generation: the old handle stays stale.
  const Heap::Alca b = heap.insere(std::make_unique<int>(4));
  EXPECT_NE(a, b);
  EXPECT_FALSE(heap.contem(a));
  EXPECT_TRUE(heap.contem(b));
}

// A comparison that counts itself, for the bounds of the header.
struct MenorContado {
  std::uint64_t* contagem;
  bool operator()(int a, int b) const {
    ++*contagem;
    return a < b;
  }
};

// The depth of a heap of arity A with n elements: the levels from slot n up to the root.
template <int A>
std::uint64_t profundidade(std::uint64_t n) {
  std::uint64_t d = 0;
  for (auto s = static_cast<std::ptrdiff_t>(n); s > 1; s = cap4_ordenacaointerna::comum::pai<A>(s))
    ++d;
  return d;
}

template <int A>
void confereLimites() {
  using Heap = FPHeap<int, MenorContado, A>;
  // With asserts on, diminuiChave asks once more, to check its argument.
#ifdef NDEBUG
  constexpr std::uint64_t doAssert = 0;
#else
  constexpr std::uint64_t doAssert = 1;
#endif
  for (int forma = 0; forma < 3; ++forma) {
    SCOPED_TRACE("arity " + std::to_string(A) + ", shape " + std::to_string(forma));
    std::uint64_t c = 0;
    Heap heap(MenorContado{&c});
    std::mt19937 gerador(static_cast<unsigned>(forma));
    auto chave = [&](int i) {
      return forma == 0 ? static_cast<int>(gerador() % 100000) : forma == 1 ? i : -i;
    };
    constexpr int n = 3000;
    std::vector<typename Heap::Alca> alcas;
    for (int i = 0; i < n; ++i) {
      c = 0;
      alcas.push_back(heap.insere(chave(i)));
      ASSERT_LE(c, profundidade<A>(heap.tamanho())) << "insere";
    }
    const std::uint64_t d = profundidade<A>(heap.tamanho());
    for (int i = 0; i < n; i += 2) {
      c = 0;
      heap.alteraChave(alcas[static_cast<std::size_t>(i)], chave(i) + 50000);
      // cppcheck-suppress unsignedPositive ; the order counts into c, which cppcheck does not
      // follow
      ASSERT_LE(c, A * d + 1) << "alteraChave";
    }
    for (int i = 1; i < n; i += 4) {
      c = 0;
      heap.diminuiChave(alcas[static_cast<std::size_t>(i)], chave(i) - 100000);
      // cppcheck-suppress unsignedPositive ; the order counts into c, which cppcheck does not
      // follow
      ASSERT_LE(c, d + doAssert) << "diminuiChave";
    }
    for (int i = 3; i < n; i += 4) {
      c = 0;
      const std::uint64_t antes = heap.tamanho();
      heap.remove(alcas[static_cast<std::size_t>(i)]);
      // cppcheck-suppress unsignedPositive ; the order counts into c, which cppcheck does not
      // follow
      ASSERT_LE(c, A * profundidade<A>(antes) + 1) << "remove";
    }
    while (!heap.vazia()) {
      c = 0;
      const std::uint64_t antes = heap.tamanho();
      heap.retiraMin();
      // cppcheck-suppress unsignedPositive ; the order counts into c, which cppcheck does not
      // follow
      ASSERT_LE(c, A * profundidade<A>(antes)) << "retiraMin";
    }
    std::vector<int> chaves;
    chaves.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      chaves.push_back(chave(i));
    c = 0;
    Heap construido(chaves.begin(), chaves.end(), MenorContado{&c});
    EXPECT_LE(c, 2u * n) << "construction";
    EXPECT_TRUE(construido.verificaInvariante());
  }
}

// The comparisons each operation may make with n elements (n counted after an insertion and
// before a removal), D being the depth: at most D to insert or decrease, A·D to take the least
// out, A·D + 1 to change or remove, 2n to build; on random, ascending and descending keys.
TEST(FPHeap, ComparisonsWithinTheDocumentedBounds) {
  confereLimites<2>();
  confereLimites<3>();
  confereLimites<4>();
}

// The range constructor takes any input range, converting each element to T.
TEST(FPHeap, BuiltFromAnInputRange) {
  std::istringstream texto("5 3 9 1");
  FPHeap<long> heap{std::istream_iterator<int>(texto), std::istream_iterator<int>()};
  ASSERT_EQ(heap.tamanho(), 4u);
  EXPECT_TRUE(heap.contem(heap.alcaDoConstruido(2)));
  heap.diminuiChave(heap.alcaDoConstruido(2), 0);  // the 9
  EXPECT_EQ(heap.retiraMin(), 0);
  EXPECT_EQ(heap.retiraMin(), 1);
  EXPECT_EQ(heap.retiraMin(), 3);
  EXPECT_EQ(heap.retiraMin(), 5);
}

#ifndef NDEBUG
// With asserts on, a handle whose element has left, and the least of an empty heap, stop the
// program at the call.
TEST(FPHeapDeathTest, StaleHandlesAndEmptyHeapsAssert) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FPHeap<int> heap;
  const auto a = heap.insere(1);
  heap.insere(2);
  heap.remove(a);
  EXPECT_DEATH(heap.remove(a), "whose element has left");
  EXPECT_DEATH(heap.diminuiChave(a, 0), "whose element has left");
  EXPECT_DEATH(heap.alteraChave(a, 7), "whose element has left");
  EXPECT_DEATH(heap.diminuiChave(heap.insere(3), 4), "comes after");
  FPHeap<int> vazio;
  EXPECT_DEATH(vazio.min(), "empty heap");
  EXPECT_DEATH(vazio.retiraMin(), "empty heap");
}
#endif

}  // namespace
