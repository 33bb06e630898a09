#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

/// A value of the game that an A/B test may replace, given as text under a name.
class ABTestProperty {
public:
    explicit ABTestProperty(std::string name) : _name(std::move(name)) {}
    virtual ~ABTestProperty() = default;

    const std::string& getName() const { return _name; }

    /// Converts the text and keeps the result for applyChange().
    virtual void getPropertyValueFromString(const std::string& text) = 0;
    virtual void applyChange() = 0;

private:
    std::string _name;
};

/// Reads a property's text: an int is its leading digits or 0, and a bool is true for "1" and "true" only.
template <class T>
struct StandardFromStringConverter {
    T operator()(const std::string& text) const;
};

template <>
int StandardFromStringConverter<int>::operator()(const std::string& text) const;
template <>
bool StandardFromStringConverter<bool>::operator()(const std::string& text) const;
template <>
std::string StandardFromStringConverter<std::string>::operator()(const std::string& text) const;

/// Fractions travel as whole thousandths: "750" is 0.75.
float thousandthsFromString(const std::string& text);

/// A property that overwrites one variable.
template <class T>
class SimpleABTestProperty final : public ABTestProperty {
public:
    /// Is asked anew for every change, since the variable's owner may be replaced. Null when there is none.
    using Target = std::function<T*()>;
    using Converter = std::function<T(const std::string&)>;

    SimpleABTestProperty(std::string name, Target target, Converter converter)
        : ABTestProperty(std::move(name)), _target(std::move(target)), _converter(std::move(converter))
    {
    }

    void getPropertyValueFromString(const std::string& text) override { _value = _converter(text); }

    void applyChange() override
    {
        if (T* variable = _target())
            *variable = _value;
    }

private:
    Target _target;
    Converter _converter;
    T _value{};
};

} // namespace game
