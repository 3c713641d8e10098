/*
 * Checks an item holding one int key: its three-way comparison, its decimal text, its key change
 * and its binary records in a C FILE. The record tests write and read through one stream with a
 * single position, so each rewinds before it reads.
 */
#include "ordenacaointerna/items/MeuItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using cap4::Item;
using cap4::MeuItem;

static_assert(std::has_virtual_destructor_v<Item<int>>, "items are deleted through Item<int>*");

struct Comparacao {
  int esta, outra, esperado;
};

TEST(MeuItem, ComparaGivesTheSignOfTheKeysOrder) {
  // The pairs of extremes catch a comparison made by subtraction: INT_MAX - INT_MIN overflows, and
  // wrapped to 32 bits it is -1 where 1 is due.
  const Comparacao casos[] = {{3, 7, -1},
                              {7, 3, 1},
                              {5, 5, 0},
                              {-1, 0, -1},
                              {INT_MAX, INT_MIN, 1},
                              {INT_MIN, INT_MAX, -1},
                              {INT_MIN, INT_MIN, 0}};
  for (const Comparacao& c : casos) {
    const MeuItem esta(c.esta), outra(c.outra);
    EXPECT_EQ(esta.compara(&outra), c.esperado) << c.esta << " vs " << c.outra;
  }
}

TEST(MeuItem, ToStringWritesTheKeyInDecimal) {
  const std::pair<int, const char*> casos[] = {
      {0, "0"}, {7, "7"}, {-15, "-15"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& [chave, texto] : casos)
    EXPECT_EQ(MeuItem(chave).toString(), texto);
}

TEST(MeuItem, KeysChangeOnlyThroughAlteraChave) {
  MeuItem item(4);
  item.alteraChave(-9);
  EXPECT_EQ(item.recuperaChave(), -9);
  EXPECT_EQ(MeuItem::tamanho(), 4);
}

TEST(MeuItem, RecordsAreFourNativeBytesReadBackInOrder) {
  // The deleter closes the temporary file on every exit, a failed ASSERT's early return included,
  // and unique_ptr does not call it on null.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> arq(std::tmpfile(), &std::fclose);
  ASSERT_NE(arq, nullptr);
  EXPECT_EQ(MeuItem(1).gravaArq(arq.get()), 1);
  EXPECT_EQ(MeuItem(-2).gravaArq(arq.get()), 1);
  EXPECT_EQ(std::ftell(arq.get()), 8);

  std::rewind(arq.get());
  // One byte more than two records take, so that a count of exactly 8 also shows nothing follows
  // them.
  std::vector<unsigned char> bytes(9);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), arq.get()), 8u);
  bytes.resize(8);
  // -2 is 0xFFFFFFFE in two's complement; low byte first, these values hold on a little-endian
  // machine.
  EXPECT_EQ(bytes, (std::vector<unsigned char>{0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

  std::rewind(arq.get());
  MeuItem lido(0);
  EXPECT_EQ(lido.leArq(arq.get()), 1);
  EXPECT_EQ(lido.recuperaChave(), 1);
  EXPECT_EQ(lido.leArq(arq.get()), 1);
  EXPECT_EQ(lido.recuperaChave(), -2);
}

TEST(MeuItem, AFailedReadReportsZeroAndKeepsTheKey) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> arq(std::tmpfile(), &std::fclose);
  ASSERT_NE(arq, nullptr);
  // One byte short of a record: a read straight into the key could leave it partly overwritten, so
  // 42 must survive whole.
  const unsigned char curto[] = {0x01, 0x02, 0x03};
  ASSERT_EQ(std::fwrite(curto, 1, sizeof curto, arq.get()), sizeof curto);
  std::rewind(arq.get());

  MeuItem item(42);
  EXPECT_EQ(item.leArq(arq.get()), 0);
  EXPECT_EQ(item.recuperaChave(), 42);
  EXPECT_EQ(item.leArq(arq.get()), 0);  // at end of file
  EXPECT_EQ(item.recuperaChave(), 42);
}

}  // namespace
