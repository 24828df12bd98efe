#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Ref.h"

namespace Engine {

class TypeInfo;

/// The class or interface that a reference asks for.
struct WantedType {
    const std::type_info* type;
    /// The object's address as that type, or null.
    void* (*cast)(Object*);

    template <class T>
    static WantedType Of() {
        return {&typeid(T), [](Object* object) -> void* { return dynamic_cast<std::remove_const_t<T>*>(object); }};
    }
};

/// What a type's editing-time check may ask of the packer.
class ContentCheck {
public:
    virtual ~ContentCheck() = default;

    /// Stops the packer with the file and line of the thing being checked.
    [[noreturn]] virtual void Fail(const std::string& message) const = 0;
    /// Every data asset of that class in the whole content.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& asset : AllOf(typeid(T))) assets.push_back(asset.As<T>());
        return assets;
    }
    /// Empty unless that GUID names a `T`.
    template <class T>
    Ref<T> ByGuid(const std::string& guid) const {
        return FindByGuid(guid).As<T>();
    }

private:
    virtual std::vector<Ref<Object>> AllOf(const std::type_info& type) const = 0;
    virtual Ref<Object> FindByGuid(const std::string& guid) const = 0;
};

/// The surroundings of the content being read: it turns references into objects.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    /// `data` is an asset's path, a link, or an asset written in place.
    virtual Detail::Link Resolve(const Data& data, WantedType wanted) = 0;
    /// The component of a linked object that has the operation named by the link, and that name.
    virtual std::pair<Ref<Object>, std::string> ResolveOperation(const Data& link) = 0;
    /// True in the packer, where references are followed at once and checks run.
    virtual bool IsChecking() const = 0;
    /// Called for every described value that has been read and has a check or a field of GUIDs.
    virtual void Check(const TypeInfo& type, void* value, const Data& data) = 0;
};

/// While a tree of objects is copied: the copy of each, so that references inside the tree follow.
class CopyMap {
public:
    void Add(const Object& source, Object& copy) { _copies[Detail::LifetimeOf(&source)] = &copy; }
    /// The link itself when its target was not copied.
    Detail::Link Follow(const Detail::Link& link, WantedType wanted) const;

private:
    std::unordered_map<const Detail::Lifetime*, Object*> _copies;
};

}  // namespace Engine
