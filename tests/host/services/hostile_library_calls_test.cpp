// Every code of the services for symbols, texts, pages, components and devices, with bad numbers.
#include <gtest/gtest.h>

#include <random>

#include "kernel/codes/symbols.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

// The loop below counts from -1 to 64, so a negative code is tried as well.
constexpr int kCodeCount = 65;
// The number 1 fills three of the eleven places because MakeOneOfEach gives its records the id and
// index 1. Calls then often name a real record and reach past the first id check.
constexpr Word kAwkwardNumbers[] = {1, 1, 1, 2, 0, -1, 3, 22, 28, kGreatestWord, kLeastWord};

// Needs a fresh kernel: the results are dereferenced unchecked, and the tests below take the new
// ids to be 1.
void MakeOneOfEach(Kernel& kernel) {
  kernel.CreatePage(kBoardPage, "DEMO");
  kernel.CreateText({}, "TEXT", {});
  const SymbolId symbol = *kernel.CreateSymbol("SYMBOL");
  kernel.AddSymbolPad(symbol, {1, 1}, {60, 60, 60});
  kernel.AddSymbolElement(symbol, SymbolElement::MakeArc({{}, 9, 0, 99}, Layer::kComponent, 9));
  const ComponentId component = *kernel.CreateComponent("U1");
  kernel.SetComponentSymbol(component, symbol);
  kernel.AddComponentValue(component, "1k");
  kernel.AddSchematicComponentElement(*kernel.CreateSchematicComponent("L1"), {0, 1, 1});
  kernel.AddSchematicComponentElement(LinkOf(component), {0, 1, 0});
  const DeviceId device = *kernel.CreateDevice("7400");
  kernel.AddDevicePin(device, *kernel.AddDeviceGroup(device, "NAND2"), {.pad = 1});
}

TEST(HostileLibraryCalls, NoneCrashesAndOneThatFailsChangesNothing) {
  TestKernel kernel;
  MakeOneOfEach(kernel);
  const host::Database original = kernel.state.database;
  // The generator keeps its default seed, so a failing list of arguments comes up again on the
  // next run.
  std::minstd_rand random;

  for (const Service service :
       {Service::kSymbolOp, Service::kTextOp, Service::kPageOp, Service::kComponentOp,
        Service::kSchematicComponentOp, Service::kDeviceOp}) {
    for (Word code = -1; code < kCodeCount; ++code) {
      for (int attempt = 0; attempt < 40; ++attempt) {
        // The length runs from 1 to kMostArguments - 2, so arguments[0] exists for the code.
        std::vector<Word> arguments(1 + random() % (kMostArguments - 2));
        for (Word& word : arguments) word = kAwkwardNumbers[random() % std::size(kAwkwardNumbers)];
        arguments[0] = code;
        kernel.binding().PutKernelString("\\NO\\PATH");

        // Zero means that the call succeeded and may have changed records, so the copy is put back
        // before the next attempt. After a refusal the database must still equal the copy.
        if (kernel.host_kernel.CallByValue(service, arguments) == 0) {
          kernel.state.database = original;
        } else {
          ASSERT_TRUE(kernel.state.database == original) << testing::PrintToString(arguments);
        }
      }
    }
  }
}

TEST(HostileLibraryCalls, AbsentIdsAndIndicesAreRefused) {
  TestKernel kernel;
  MakeOneOfEach(kernel);
  const SymbolId symbol(1);
  const ComponentId component(1);
  // One record of each kind exists, so 2 is the nearest number past the end.
  for (const int bad : {0, -1, 2, kGreatestWord}) {
    EXPECT_FALSE(kernel.GetSymbol(SymbolId(bad)) || kernel.GetComponent(ComponentId(bad)) ||
                 kernel.GetDevice(DeviceId(bad)) || kernel.GetText(TextHandle(bad)) ||
                 kernel.GetPageName(PageId(bad)) || kernel.RedrawComponent(ComponentId(bad)));
    EXPECT_FALSE(
        kernel.GetSymbolEntry(symbol, bad) || kernel.DeleteSymbolPad(symbol, bad) ||
        kernel.DeleteSymbolElement(symbol, bad) || kernel.SetElementLink(symbol, bad, 1) ||
        kernel.GetComponentPin({component, bad}) || kernel.GetComponentValue(component, bad) ||
        kernel.GetDeviceElement(DeviceId(1), bad) || kernel.GetDevicePin(DeviceId(1), 1, bad) ||
        kernel.GetSchematicComponentElement(LinkOf(component), bad));
  }
  // The symbol is real here; what must be refused is a list that ends after the 5.
  EXPECT_FALSE(kernel.binding().Call(Service::kSymbolOp, SymbolCode::kAddSymbolElement, symbol, 5));
}

}  // namespace
}  // namespace etchwork
