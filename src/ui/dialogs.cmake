# TForm2, TForm4, TForm5, TForm6.
