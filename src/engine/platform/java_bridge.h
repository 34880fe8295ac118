#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Stands for the current Android activity among the arguments of a call.
struct JavaActivity {};

/// An argument or a result; `std::monostate` is the result of a void method. As in Java, int and long differ.
using JavaValue = std::variant<std::monostate, JavaActivity, std::int32_t, std::int64_t, std::string>;

/// The class or the method does not exist, or the method threw.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls the static methods of an Android device's Java plug-ins.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool HasClass(std::string_view className) const = 0;

    /// Throws JavaError.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const std::vector<JavaValue>& arguments) = 0;
};

}  // namespace engine
