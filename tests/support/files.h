// Whole files in and out, as bytes or as text, and the files the build makes.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"

// Empty when the file cannot be read.
std::vector<UINT8> READ_FILE(const std::string &path);
std::string READ_TEXT(const std::string &path);
// Replaces the file; a file that cannot be written fails the test.
void WRITE_FILE(const std::string &path, const std::vector<UINT8> &bytes);
void WRITE_TEXT(const std::string &path, const std::string &text);

// The model definition file the build generates.
std::string BUILT_MDF();
