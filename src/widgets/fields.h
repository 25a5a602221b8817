#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"

// The widgets that code needs of a layout, by name:
//
//     struct BagPanelFields : Fields {
//         Field<Label> txtAmount{this, "txtAmount"};          // the nearest node of that name, at any depth
//         Field<Node> tip{this, "tabs/tip"};                  // a path from there; "" is the root itself
//         Field<SlotFields> slot{this, "slot"};               // a cell with fields of its own
//         OptionalField<Sprite> mark{this, "mark"};           // null when the layout has none
//         FieldList<Button> keys{this, "btn{}", 0, 9};        // numbered names
//         FieldList<Toggle> tabs{this, {"tabAll", "tabGems"}};
//         FieldList<Node> rows{this, "rows"};                 // every child of a node
//     };
//     JADE_FIELDS(BagPanelFields, "BagPanel");                // a test binds it against that layout
//     JADE_FIELDS(SlotFields, "BagPanel", "slot");            // or against one node of it
//
//     Ref<BagPanelFields> fields = bindFields<BagPanelFields>(layoutRoot);

namespace jade {

class Fields;

/// The part of a field that does not depend on its type.
class FieldBase {
public:
    FieldBase(Fields* owner);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

protected:
    ~FieldBase() = default;
    /// Null when there is none.
    static Ref<Node> find(Node& root, std::string_view path);
    static Ref<Node> require(Node& root, std::string_view path);
    static std::vector<std::string> numbered(std::string_view pattern, int first, int last);

private:
    friend class Fields;
    virtual void bind(Node& root) = 0;
};

/// Base of a set of fields. It is a component on the node that it is bound to, and binds when it is added. Clones do
/// not carry it: bind each clone.
class Fields : public Component {
public:
    Fields() = default;
    Fields(const Fields&) = delete;

    /// Looks every field up below `root`. Throws one error that names the layout and all that is missing or mistyped.
    void bind(const Ref<Node>& root);

protected:
    /// Runs once it is bound and on its node: the place for a cell with behaviour to connect its buttons.
    virtual void onBound() {}

private:
    friend class FieldBase;
    void awake() final;

    std::vector<FieldBase*> fields_;
    bool bound_ = false;
};

/// The `T` of that node, which is bound and added the first time. Throws like `Fields::bind`.
template <class T>
Ref<T> bindFields(const Ref<Node>& node) {
    Ref<T> fields = node->get<T>();
    if (!fields) {
        fields = make<T>();
        fields->Fields::bind(node);
        node->attach(fields);
    }
    return fields;
}

namespace detail {

template <class T>
Ref<T> fieldValue(const Ref<Node>& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else if constexpr (std::is_base_of_v<Fields, T>) {
        return bindFields<T>(node);
    } else {
        return node->at<T>("");
    }
}

}  // namespace detail

/// A `Ref` to a node, to one of its components, or to the fields of a cell.
template <class T>
class Field final : public Ref<T>, FieldBase {
public:
    Field(Fields* owner, const char* path) : FieldBase(owner), path_(path) {}

private:
    void bind(Node& root) override { Ref<T>::operator=(detail::fieldValue<T>(require(root, path_))); }

    const char* path_;
};

template <class T>
class OptionalField final : public Ref<T>, FieldBase {
public:
    OptionalField(Fields* owner, const char* path) : FieldBase(owner), path_(path) {}

private:
    void bind(Node& root) override {
        const Ref<Node> node = find(root, path_);
        Ref<T>::operator=(node ? detail::fieldValue<T>(node) : Ref<T>());
    }

    const char* path_;
};

template <class T>
class FieldList final : public std::vector<Ref<T>>, FieldBase {
public:
    /// Every child of the node at `parent`.
    FieldList(Fields* owner, const char* parent) : FieldBase(owner), parent_(parent) {}
    FieldList(Fields* owner, std::initializer_list<const char*> paths)
        : FieldBase(owner), paths_(paths.begin(), paths.end()) {}
    /// `pattern` with its "{}" replaced by each number from `first` to `last`.
    FieldList(Fields* owner, const char* pattern, int first, int last)
        : FieldBase(owner), paths_(numbered(pattern, first, last)) {}

private:
    void bind(Node& root) override {
        this->clear();
        if (parent_) {
            const Ref<Node> parent = require(root, parent_);
            for (const Ref<Node>& child : parent->children()) this->push_back(detail::fieldValue<T>(child));
        }
        for (const std::string& path : paths_) this->push_back(detail::fieldValue<T>(require(root, path)));
    }

    const char* parent_ = nullptr;
    std::vector<std::string> paths_;
};

/// A `Fields` class and a layout that it is meant for.
struct FieldsUse {
    Ref<Fields> (*create)();
    const char* type;
    const char* layout;
    const char* path = "";

    /// Binds a new instance against the layout's root; throws like `Fields::bind`.
    void check(const Ref<Node>& root) const;

    static const std::vector<FieldsUse>& all();
    static bool add(const FieldsUse& use);
};

template <class T>
Ref<Fields> createFields() {
    return make<T>();
}

}  // namespace jade

#define JADE_FIELDS_NAME(Type, line) Type##Use##line
#define JADE_FIELDS_AT(line, Type, ...) \
    inline const bool JADE_FIELDS_NAME(Type, line) = ::jade::FieldsUse::add({&createFields<Type>, #Type, __VA_ARGS__})
/// Declares that `Type` is bound against a layout, or against one node of it; once for each layout that it serves.
#define JADE_FIELDS(Type, ...) JADE_FIELDS_AT(__LINE__, Type, __VA_ARGS__)
