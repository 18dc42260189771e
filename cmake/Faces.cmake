# The faces the game brings, by the names of their files in assets/fonts: each as .ttf
# for the window and as .woff2 for the page; and their licences, as .txt beside them.
set(VARNOK_FACES ComicRelief-400 ComicRelief-700 VarnokSans-Regular VarnokSans-Bold)
set(VARNOK_FACE_LICENCES ComicRelief-OFL VarnokSans-OFL)
