#pragma once
// Contacts, limit switches and sensors may be named with the letters in front of the number in
// the other case: A1 is operated by the limit switch a1.
#include <string>

// Letters before the first digit change case, other characters there are dropped; the digit and
// all after it stay as they are.
std::string inverti_maiuscole_nome(const std::string& nome);
// Whether `altro` is `nome` so changed, told without making the changed name.
bool uguale_invertito(const std::string& nome, const std::string& altro);
