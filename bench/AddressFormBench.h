#pragma once

// The address form as the program builds it, for the benchmarks that drive
// it: made by the form factory on a frame of its own, with every message box
// recorded instead of shown.

#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "bench/BenchSupport.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace morvik::bench {

struct AddressFormBench {
    explicit AddressFormBench(platform::Registry& store)
    {
        FormContext context;
        context.parent = &frame;
        context.store = &store;
        view = FormFactory::create(1, context);
        form = dynamic_cast<CMorvikView1*>(view.get());
    }

    // False, and the benchmark stopped, when the program has no address form.
    bool ready(benchmark::State& state) const
    {
        if (!form)
            state.SkipWithError("the program has no address form");
        return form != nullptr;
    }

    platform::MessageBoxRecorder boxes;
    QWidget frame;
    std::unique_ptr<platform::FormView> view;
    CMorvikView1* form = nullptr;
};

// The form's print jobs go into the PDF at path, their print dialog accepted
// as it stands.
inline void printAcceptedIntoPdf(CMorvikView1& form, const QString& path)
{
    form.SetUpPrintLoop = [path](platform::PrintLoop& loop) {
        printIntoPdf(loop, path);
        loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
    };
}

} // namespace morvik::bench
