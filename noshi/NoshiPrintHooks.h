#pragma once

// The noshi form's preview and print hooks filled with the preview's
// placement and the noshi printout.

#include <functional>

namespace morvik {

struct NoshiViewHooks;

// `paperSizeAuto` tells whether print jobs set the printer's paper
// ("用紙サイズ自動変更").
void installNoshiViewHooks(NoshiViewHooks& hooks, std::function<bool()> paperSizeAuto);

} // namespace morvik
