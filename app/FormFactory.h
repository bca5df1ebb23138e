#pragma once

// Form number → a function that creates that form's view: 1 the address form,
// 2 the noshi form, 3 the transfer form. A form whose view is not part of the
// program has no creator; the frame then keeps the view it has and tells the
// user, and the commands that would switch to that form stay disabled
// (canCreate() is what the switching commands ask).

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class FormView;
class Registry;
}

namespace morvik {

// What a new view gets from the frame that shows it.
struct FormContext {
    QWidget* parent = nullptr;
    platform::Registry* store = nullptr;
    std::function<void()> rebuildRecentFileMenu;
    std::function<void(int id, const QString& text)> setRibbonCaption;
};

class FormFactory {
public:
    using Creator = std::function<std::unique_ptr<platform::FormView>(const FormContext&)>;

    static constexpr int FirstForm = 1;
    static constexpr int LastForm = 3;

    static bool isFormNumber(int form) { return form >= FirstForm && form <= LastForm; }
    static bool canCreate(int form);
    // The new view, or null when `form` has no creator.
    static std::unique_ptr<platform::FormView> create(int form, const FormContext& context);

    // Replaces the creator of `form` (an empty one removes it) and returns the
    // one it replaced. Tests put stand-in views here.
    static Creator setCreator(int form, Creator creator);

    // The name of a form in messages: "宛名", "のし", "郵便振替".
    static QString formName(int form);
};

} // namespace morvik
