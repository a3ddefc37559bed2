#include "QtOptions.h"

#include <array>

namespace kuvaro {

namespace {

enum class Takes {
    Nothing,           // -reverse
    NextArgument,      // -platform xcb
    NextOrAfterEquals  // -style fusion, -style=fusion
};

struct QtOption {
    const char* name;
    Takes takes;
};

// From Qt's documentation of the QGuiApplication and QApplication
// constructors, checked against what Qt 6.4 on Debian takes. -geometry,
// -title and -icon are X11's names for -qwindowgeometry, -qwindowtitle and
// -qwindowicon, and -display, -name, -visual, -nograb and -dograb belong to
// the X11 platform.
constexpr std::array kQtOptions{
    QtOption{"platform", Takes::NextArgument},
    QtOption{"platformpluginpath", Takes::NextArgument},
    QtOption{"platformtheme", Takes::NextArgument},
    QtOption{"plugin", Takes::NextArgument},
    QtOption{"qwindowgeometry", Takes::NextArgument},
    QtOption{"qwindowicon", Takes::NextArgument},
    QtOption{"qwindowtitle", Takes::NextArgument},
    QtOption{"reverse", Takes::Nothing},
    QtOption{"session", Takes::NextArgument},
    QtOption{"testability", Takes::Nothing},
    QtOption{"qmljsdebugger", Takes::NextOrAfterEquals},
    QtOption{"style", Takes::NextOrAfterEquals},
    QtOption{"stylesheet", Takes::NextOrAfterEquals},
    QtOption{"widgetcount", Takes::Nothing},
    QtOption{"display", Takes::NextArgument},
    QtOption{"geometry", Takes::NextArgument},
    QtOption{"title", Takes::NextArgument},
    QtOption{"icon", Takes::NextArgument},
    QtOption{"name", Takes::NextArgument},
    QtOption{"visual", Takes::NextArgument},
    QtOption{"nograb", Takes::Nothing},
    QtOption{"dograb", Takes::Nothing},
};

// One of Qt's options found at a place in the arguments.
struct QtOptionUse {
    QString name;
    QString value;
    int length = 0;  // arguments taken: the option and its value, if apart
};

// Qt takes its options with one dash or two.
QString WordAfterDashes(const QString& argument) {
    if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-'))) return argument.mid(1);
    return {};
}

QtOptionUse QtOptionAt(const QStringList& arguments, int index) {
    const QString word = WordAfterDashes(arguments[index]);
    if (word.isEmpty()) return {};
    const bool hasNext = index + 1 < arguments.size();
    for (const QtOption& option : kQtOptions) {
        const QLatin1String name(option.name);
        if (word == name) {
            // Qt also takes an option that lacks its value at the very end,
            // and ignores it.
            if (option.takes == Takes::Nothing) return {name, {}, 1};
            return {name, hasNext ? arguments[index + 1] : QString(), hasNext ? 2 : 1};
        }
        if (option.takes == Takes::NextOrAfterEquals && word.startsWith(name + '='))
            return {name, word.mid(name.size() + 1), 1};
    }
    return {};
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest = arguments.mid(0, 1);
    for (int index = 1; index < arguments.size();) {
        const QtOptionUse use = QtOptionAt(arguments, index);
        if (use.length == 0) rest << arguments[index];
        index += qMax(use.length, 1);
    }
    return rest;
}

QString QtOptionValue(const QStringList& arguments, const QString& name) {
    QString value;
    for (int index = 1; index < arguments.size();) {
        const QtOptionUse use = QtOptionAt(arguments, index);
        if (use.name == name) value = use.value;
        index += qMax(use.length, 1);
    }
    return value;
}

}  // namespace kuvaro
