#pragma once

#include <string>

// The term table: the resource "Terms", which maps each language to its texts.
namespace engine::Terms {

// In the given language, or else the device's. What a language lacks comes from English; an unknown term is empty.
std::string Get(const std::string& term, const std::string& language = "");

}  // namespace engine::Terms
