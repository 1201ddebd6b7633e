// Stands in for a program of the suite: writes the folder it runs in and the name it was
// started by to the file "handed_over" there, then ends with exit code 0.
#include <unistd.h>

#include <fstream>
#include <string>

int main(int, char** argv) {
  std::string folder(4096, '\0');
  if (getcwd(folder.data(), folder.size()) == nullptr) return 1;
  folder.resize(folder.find('\0'));
  std::ofstream out("handed_over", std::ios::binary);
  out << folder << "\n" << argv[0] << "\n";
  return out ? 0 : 1;
}
