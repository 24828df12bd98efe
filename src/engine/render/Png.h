#pragma once

#include <string>

namespace Engine {

class Texture;

/// Creates missing folders. Throws on failure.
void SavePng(const Texture& picture, const std::string& path);

}  // namespace Engine
