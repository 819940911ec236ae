// The yardstick of the windowed program's start: an empty main window of the same size
// (WIDTHxHEIGHT in pixels, default the program's 1238x701), nothing else.
#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int largeur = 1238, hauteur = 701;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &largeur, &hauteur);
  QMainWindow fenetre;
  fenetre.resize(largeur, hauteur);
  fenetre.show();
  return QApplication::exec();
}
