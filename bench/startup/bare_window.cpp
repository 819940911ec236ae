// The yardstick of the windowed program's start: an empty main window of the same size
// (WIDTHxHEIGHT in pixels, default the program's 1238x701), nothing else. With "text" after
// the size it shows one line of text as well, which makes Qt set up its fonts as any window
// with text must.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int largeur = 1238, hauteur = 701;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &largeur, &hauteur);
  QMainWindow fenetre;
  if (argc > 2 && std::strcmp(argv[2], "text") == 0) fenetre.setCentralWidget(new QLabel("Prénom"));
  fenetre.resize(largeur, hauteur);
  fenetre.show();
  return QApplication::exec();
}
